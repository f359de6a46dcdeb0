#pragma once

#include <QObject>

#include <functional>

namespace ui {

// Shows a function the events of the objects it watches, before they do. Returning true consumes the event.
class EventFilter final : public QObject {
public:
    explicit EventFilter(std::function<bool(QEvent&)> handle) : handle_(std::move(handle)) {}

    void watch(QObject& object) { object.installEventFilter(this); }

private:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override { return handle_(*event); }

    std::function<bool(QEvent&)> handle_;
};

} // namespace ui
