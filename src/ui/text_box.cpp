/*
 * Wraps a QLineEdit and keeps the last noticed text in text_. Changes by code and by the player
 * both end in noticeText(), which updates that copy, the length allowance and the font size before
 * it fires changed. Typed characters pass intercept() first, where acceptsTyped can refuse them;
 * text from setText() or the clipboard does not.
 */
#include "ui/text_box.h"

#include "ui/canvas.h"
#include "ui/length_limit.h"
#include "ui/window.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <limits>

namespace ui {
namespace {

// The style's own frame is rounded and glows with the focus, which suits none of the flat controls around it.
class FlatLineEdit final : public QLineEdit {
public:
    FlatLineEdit() { setFrame(false); }

    void setBorder(bool border)
    {
        if (std::exchange(border_, border) != border)
            update();
    }

private:
    void paintEvent(QPaintEvent* event) override
    {
        // The border comes last, or the box's own ground would cover it.
        QLineEdit::paintEvent(event);
        if (border_)
            Canvas(*this).outline(rect(), QColor(64, 64, 64));
    }

    bool border_ = false;
};

// Qt centres the font's whole line; a label beside the box centres the capitals.
int marginToCentreCapitals(const QFont& font)
{
    const QFontMetrics metrics(font);
    // A top margin moves the text down by half its size, so this is twice the needed shift. With
    // ascent 15, descent 3 and capitals 10 high, the capitals' middle lies 10 below the line's top
    // and the line's middle 9; the margin of -2 lifts the text by 1.
    return metrics.capHeight() + metrics.descent() - metrics.ascent();
}

void setPaletteColour(QWidget& widget, QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = widget.palette();
    palette.setColor(role, colour);
    widget.setPalette(palette);
}

} // namespace

TextBox::TextBox(Surface& parent, Box box, const TextBoxStyle& style)
    : Widget(parent, box, std::make_unique<FlatLineEdit>()), font_(style.font.resolve()),
      limit_(new LengthLimit(style.maxLength, &qt()))
{
    // Lifts Qt's default of 32767 characters, so that only limit_ cuts.
    edit().setMaxLength(std::numeric_limits<int>::max());
    edit().setValidator(limit_);
    edit().setAlignment(style.align == Align::centre ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    const int sideMargin = style.border ? 2 : 0;
    edit().setTextMargins(sideMargin, marginToCentreCapitals(font_), sideMargin, 0);
    edit().setDisabled(style.disabled);
    edit().setHidden(style.hidden);
    setTooltip(style.tooltip);
    setFore(style.fore);
    setBack(style.back);
    setBorder(style.border);
    // Also sets the font for the first time, through fitFont(); setText() below returns early when
    // the text is empty.
    setMasked(style.masked);

    // Connected before the first setText(), which relies on it to fill text_.
    listen(edit(), &QLineEdit::textChanged, [this] { noticeText(); });
    setText(style.text);
    window().focusMoved.connect([this] { noticeFocus(); });
}

void TextBox::setText(const QString& text)
{
    if (text == text_)
        return;
    // Must come first, as the validator already runs inside QLineEdit::setText().
    limit_->allow(text.size());
    edit().setText(text);
}

void TextBox::forgetEdits()
{
    // Setting the text anew clears Qt's undo history; noticeText() finds no difference, so changed
    // stays silent.
    edit().setText(text_);
}

void TextBox::moveCaretToEnd()
{
    edit().end(false);
}

void TextBox::selectAll()
{
    edit().selectAll();
}

QColor TextBox::back() const
{
    return qt().palette().color(QPalette::Base);
}

void TextBox::setBack(const QColor& colour)
{
    setPaletteColour(qt(), QPalette::Base, colour);
}

// A selection swaps the two colours, so that it shows on a blue box as well as on a white one.
void TextBox::setFore(const QColor& colour)
{
    setPaletteColour(qt(), QPalette::Text, colour);
    const bool onColour = colour == Qt::white;
    const QPalette usual;
    setPaletteColour(qt(), QPalette::Highlight, onColour ? colour : usual.color(QPalette::Highlight));
    setPaletteColour(qt(), QPalette::HighlightedText, onColour ? Qt::black : Qt::white);
}

void TextBox::setBorder(bool border)
{
    static_cast<FlatLineEdit&>(qt()).setBorder(border);
}

void TextBox::setMasked(bool masked)
{
    edit().setEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal);
    fitFont();
}

void TextBox::usePrompt(const QString& prompt)
{
    // The prompt is ordinary text, recognised only by comparing it with text_.
    gotFocus.connect([this, prompt] {
        if (text_ == prompt)
            clear();
    });
    lostFocus.connect([this, prompt] {
        if (text_.isEmpty())
            setText(prompt);
    });
}

QLineEdit& TextBox::edit() const
{
    return static_cast<QLineEdit&>(qt());
}

bool TextBox::intercept(QEvent& event)
{
    if (isEnterPress(event)) {
        enterPressed.fire();
        return true;
    }
    if (event.type() == QEvent::KeyPress)
        return refusesTyped(typedText(static_cast<QKeyEvent&>(event)));
    if (event.type() == QEvent::InputMethod) {
        auto& composed = static_cast<QInputMethodEvent&>(event);
        // Only the committed text is dropped; the event goes on, so that Qt can still update the
        // composition.
        if (refusesTyped(composed.commitString()))
            composed.setCommitString({});
    }
    return false;
}

bool TextBox::refusesTyped(const QString& typed) const
{
    // One refused character refuses the whole text; an empty one, as from a command key, passes.
    return acceptsTyped && !std::ranges::all_of(typed, acceptsTyped);
}

void TextBox::noticeText()
{
    if (edit().text() == text_)
        return;
    text_ = edit().text();
    // The allowance shrinks with the text: with a limit of 5, a set text of 8 cut down to 6 cannot
    // grow past 6 again.
    limit_->allow(text_.size());
    fitFont();
    changed.fire();
}

void TextBox::noticeFocus()
{
    // Runs for focus moves anywhere in the window, so it fires only if this box's own state has
    // flipped.
    if (std::exchange(focused_, hasFocus()) != hasFocus())
        (focused_ ? gotFocus : lostFocus).fire();
}

// A long text first shrinks, and scrolls only when it would become hard to read.
void TextBox::fitFont()
{
    constexpr int margins = 10;
    // A font of 20 pixels may shrink to 13, while one of 11 keeps its size.
    const int smallest = qMin(font_.pixelSize(), 13);
    edit().setFont(shrunkToFit(font_, edit().displayText(), qt().width() - margins, smallest));
}

} // namespace ui
