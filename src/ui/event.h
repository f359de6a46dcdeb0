#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace ui {

// Runs its handlers in the order they were connected. A window and everything in it is freed together,
// so there is no need to disconnect.
template <class... Args>
class Event {
public:
    void connect(std::function<void(Args...)> handler) { handlers_.push_back(std::move(handler)); }
    bool isConnected() const { return !handlers_.empty(); }

    void fire(Args... args) const
    {
        for (const auto& handler : handlers_)
            handler(args...);
    }

private:
    std::vector<std::function<void(Args...)>> handlers_;
};

} // namespace ui
