/*
 * Paints a background and then the caption as one line or a paragraph, inside an area that may
 * shrink to the text.
 */
#include "ui/label.h"

#include "ui/canvas.h"

namespace ui {

Label::Label(Surface& surface, Box box, const LabelStyle& style)
    : Tile(surface, box, style.hidden), caption_(style.text), font_(style.font), fore_(style.fore),
      back_(style.back), align_(style.align), fit_(style.fit)
{
    setTooltip(style.tooltip);
}

QRect Label::area() const
{
    QRect area = Tile::area();
    if (fit_ == LabelFit::snug) {
        constexpr int padding = 6;
        // QRect::right() is the last pixel inside, hence + 1: in a box from 0 to 99, a text 40
        // wide starts at 54.
        area.setLeft(qMax(area.left(), area.right() + 1 - text().naturalWidth() - padding));
    }
    return area;
}

void Label::paint(Canvas& canvas)
{
    canvas.fill(area(), back_);
    if (fit_ == LabelFit::paragraph)
        text().paintParagraph(canvas.painter(), area());
    else if (!caption_.isEmpty())
        text().paintLine(canvas.painter(), area());
    paintBorder(canvas);
}

} // namespace ui
