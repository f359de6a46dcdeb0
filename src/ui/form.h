#pragma once

#include "ui/toolkit.h"
#include "ui/window.h"

#include <memory>

namespace ui {

// One of the program's windows, for the whole run. Each opening builds a new W, controls and all.
template <class W>
class Form {
public:
    Form() = default;
    ~Form() { close(); }
    Q_DISABLE_COPY_MOVE(Form)

    // Opens the window, or brings it to the front if it is open already.
    template <class... Args>
    void show(Args&&... args)
    {
        if (window_)
            return window_->activate();

        window_ = std::make_unique<W>(std::forward<Args>(args)...);
        Toolkit& toolkit = window_->toolkit();
        toolkit.countOpened();
        window_->closed.connect([this, &toolkit] { toolkit.retire(std::move(window_)); });
        window_->open();
    }

    void close()
    {
        if (window_)
            window_->close();
    }

    // Null while the window is closed.
    W* window() const { return window_.get(); }

private:
    std::unique_ptr<W> window_;
};

} // namespace ui
