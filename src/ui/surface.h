#pragma once

#include "ui/widget.h"

#include <vector>

namespace ui {

class Drawn;

struct FrameStyle {
    QColor back = Qt::white;
    bool hidden = false;
};

// A window's client area, or a frame inside it: a coloured ground that holds controls.
// Controls are stacked in the order they are built, the first at the back.
class Surface final : public Widget {
public:
    Surface(Window& window, QWidget& topLevel, Box box);
    Surface(Surface& parent, Box box, const FrameStyle& style);

    QColor back() const { return back_; }
    void setBack(const QColor& colour);

private:
    friend class Drawn;

    Control& controlAt(QPoint point) override;
    bool intercept(QEvent& event) override;
    void paint(const QRegion& region);

    QColor back_ = Qt::white;
    std::vector<Drawn*> drawn_;
};

using Frame = Surface;

} // namespace ui
