/*
 * Sets up a QPlainTextEdit as a read-only, unwrapped display that code can replace or extend.
 */
#include "ui/text_area.h"

#include <QPlainTextEdit>

namespace ui {

TextArea::TextArea(Surface& parent, Box box, const TextAreaStyle& style)
    : Widget(parent, box, std::make_unique<QPlainTextEdit>())
{
    setTooltip(style.tooltip);
    edit().setReadOnly(true);
    // Otherwise each append() would add to an undo history that nobody can use.
    edit().setUndoRedoEnabled(false);
    edit().setFrameShape(QFrame::NoFrame);
    edit().setLineWrapMode(QPlainTextEdit::NoWrap);
    edit().setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edit().setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edit().setFont(style.font.resolve());

    QPalette palette = edit().palette();
    palette.setColor(QPalette::Text, style.fore);
    edit().setPalette(palette);
    // Otherwise the corner between the scroll bars would show what lies behind.
    edit().setAutoFillBackground(true);
}

QString TextArea::text() const
{
    return edit().toPlainText();
}

void TextArea::setText(const QString& text)
{
    edit().setPlainText(text);
}

void TextArea::append(const QString& text)
{
    // A separate cursor edits the document even though the widget is read-only. It starts no new
    // line: appending "ab" and then "cd" gives "abcd".
    QTextCursor end(edit().document());
    end.movePosition(QTextCursor::End);
    end.insertText(text);
}

QPlainTextEdit& TextArea::edit() const
{
    return static_cast<QPlainTextEdit&>(qt());
}

} // namespace ui
