#pragma once

#include "ui/font.h"
#include "ui/widget.h"

class QPlainTextEdit;

namespace ui {

struct TextAreaStyle {
    Font font{};
    QColor fore = Qt::black;
    QString tooltip{};
};

// Read-only lines on white, with both scroll bars.
class TextArea final : public Widget {
public:
    TextArea(Surface& parent, Box box, const TextAreaStyle& style);

    QString text() const;
    void setText(const QString& text);
    // Costs the same however long the text already is.
    void append(const QString& text);

private:
    QPlainTextEdit& edit() const;
};

} // namespace ui
