#pragma once

#include "ui/caption.h"
#include "ui/font.h"
#include "ui/widget.h"

class QLineEdit;

namespace ui {

class LengthLimit;

struct TextBoxStyle {
    QString text{};
    Font font{};
    QColor fore = Qt::black;
    QColor back = Qt::white;
    Align align = Align::left;
    bool border = false;
    int maxLength = 0; // limits what the player types or pastes, not what code sets; 0 for no limit
    QString tooltip{};
    bool masked = false;
    bool disabled = false;
    bool hidden = false;
};

// One line of editable text.
class TextBox final : public Widget {
public:
    TextBox(Surface& parent, Box box, const TextBoxStyle& style);

    const QString& text() const { return text_; }
    void setText(const QString& text);
    void clear() { setText({}); }
    // Leaves nothing to undo, as setting another text does.
    void forgetEdits();
    void moveCaretToEnd();
    void selectAll();

    QColor back() const;
    void setBack(const QColor& colour);
    void setFore(const QColor& colour);
    void setBorder(bool border);
    // A masked box shows one "?" for each character and lets nothing be copied.
    void setMasked(bool masked);

    // The text is a prompt: it is cleared when the box gets the focus and comes back if left empty.
    void usePrompt(const QString& prompt);

    // Asked about each typed character, never about pasted text. Returning false drops it.
    std::function<bool(QChar)> acceptsTyped;

    // After every real change, by the player or by code.
    Event<> changed;
    Event<> enterPressed;
    Event<> gotFocus;
    Event<> lostFocus;

private:
    QLineEdit& edit() const;
    bool intercept(QEvent& event) override;
    bool refusesTyped(const QString& typed) const;
    void noticeText();
    void noticeFocus();
    void fitFont();

    QFont font_;
    QString text_;
    LengthLimit* limit_; // owned by the Qt widget
    bool focused_ = false;
};

} // namespace ui
