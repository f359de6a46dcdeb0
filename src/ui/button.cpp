/*
 * Paints push buttons, toggles, options and tick boxes by hand on top of a Qt button that supplies
 * only behaviour. Qt's clicked and toggled signals are passed on as the control's own events,
 * while paint events are caught in intercept() and go to the virtual paint(), which CheckBox
 * replaces. Pressed, checked and hover state is read from the Qt button at each paint; caption,
 * font, picture and face colour come from the stored style.
 */
#include "ui/button.h"

#include "ui/canvas.h"
#include "ui/window.h"

#include <QAbstractButton>

namespace ui {
namespace {

constexpr QColor edgeColour{64, 64, 64};
constexpr QColor disabledColour{150, 150, 150};
constexpr QColor checkedColour{190, 214, 255};

// Qt's behaviour without its look; Button does the painting.
class BareButton final : public QAbstractButton {
    void paintEvent(QPaintEvent* /*event*/) override {}
};

bool isDark(const QColor& colour)
{
    return qGray(colour.rgb()) < 128;
}

QRect centred(QSize size, const QRect& area)
{
    return {area.topLeft() + QPoint((area.width() - size.width()) / 2, (area.height() - size.height()) / 2),
            size};
}

void paintTick(QPainter& painter, const QRect& box, const QColor& colour)
{
    const QPointF corner = box.topLeft();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(
        QPolygonF({corner + QPointF(3.2, 6.8), corner + QPointF(5.5, 9.3), corner + QPointF(9.8, 3.8)}));
}

} // namespace

Button::Button(Surface& parent, Box box, const ButtonStyle& style)
    : Widget(parent, box, std::make_unique<BareButton>()), style_(style)
{
    setTooltip(style.tooltip);
    qt().setAccessibleName(style.text.isEmpty() ? style.tooltip : style.text);
    qt().setFocusPolicy(Qt::StrongFocus);
    qt().setAttribute(Qt::WA_Hover);
    window().shareKeysOf(qt());
    listen(button(), &QAbstractButton::clicked, [this] {
        // The window may have been disabled while the button was held down.
        if (window().takesInput())
            clicked.fire();
    });
}

void Button::setCaption(const QString& caption)
{
    // exchange stores the new caption and hands back the old one, so setting the same caption
    // again causes no repaint.
    if (std::exchange(style_.text, caption) == caption)
        return;
    qt().setAccessibleName(caption);
    qt().update();
}

QAbstractButton& Button::button() const
{
    return static_cast<QAbstractButton&>(qt());
}

Caption Button::text(Align align) const
{
    const QColor ink = isDark(style_.back) ? Qt::white : Qt::black;
    return {style_.text, style_.font.resolve(), isEnabled() ? ink : disabledColour, align};
}

// Only a player who moves about with Tab needs to be shown where the focus is.
bool Button::showsFocus() const
{
    return qt().hasFocus() && window().isNavigatedByKeyboard();
}

bool Button::intercept(QEvent& event)
{
    // Enter goes through click() and so ends in the same handler as the mouse; for checkable
    // buttons it is left unhandled here.
    if (event.type() == QEvent::Paint)
        paint();
    else if (isEnterPress(event) && !button().isCheckable())
        button().click();
    else
        return false;
    return true;
}

QColor Button::faceColour() const
{
    // darker(125) divides the brightness by 1.25, so a white face drops from 255 to 204 while held
    // down.
    const QColor rest = button().isChecked() ? checkedColour : style_.back;
    if (button().isDown())
        return rest.darker(125);
    return qt().underMouse() && isEnabled() && window().takesInput() ? rest.darker(107) : rest;
}

void Button::paint()
{
    Canvas canvas(qt());
    const QRect area = qt().rect();
    canvas.fill(area, faceColour());
    canvas.outline(area, isEnabled() ? edgeColour : disabledColour, button().isChecked() ? 2 : 1);

    const Caption caption = text(Align::centre);
    caption.paintLine(canvas.painter(), area.adjusted(4, 2, -4, -2));
    if (showsFocus())
        canvas.outline(area.adjusted(3, 3, -3, -3), caption.colour);
    // Drawn last, the picture covers the caption. The lowered opacity stays set on the painter, so
    // anything painted after it would fade too.
    if (!style_.picture.isEmpty()) {
        const QRect place = centred(style_.picture.size(), area);
        canvas.painter().setOpacity(isEnabled() ? 1 : 0.3);
        canvas.image(place, style_.picture.scaledTo(canvas.deviceSize(place)));
    }
}

ToggleButton::ToggleButton(Surface& parent, Box box, const ButtonStyle& style) : Button(parent, box, style)
{
    button().setCheckable(true);
    listen(button(), &QAbstractButton::toggled, [this] { toggled.fire(); });
}

bool ToggleButton::isChecked() const
{
    return button().isChecked();
}

void ToggleButton::setChecked(bool checked)
{
    button().setChecked(checked);
}

OptionButton::OptionButton(Surface& parent, Box box, const ButtonStyle& style)
    : ToggleButton(parent, box, style)
{
    // Qt applies this among buttons with the same parent widget. Where there are several, the
    // checked one cannot be unchecked directly, not even with setChecked(false); checking another
    // does it.
    button().setAutoExclusive(true);
}

void CheckBox::paint()
{
    constexpr int side = 13;
    Canvas canvas(qt());
    const QRect area = qt().rect();
    // Centring 13 pixels in a strip 17 wide puts the box 2 pixels from the left; the caption
    // starts at 19, which leaves a gap of 4.
    const QRect box = centred({side, side}, {0, 0, side + 4, area.height()});
    const Caption caption = text(Align::left);
    const QColor ink = isEnabled() ? edgeColour : disabledColour;

    canvas.fill(area, style().back);
    canvas.fill(box, button().isDown() ? checkedColour : Qt::white);
    canvas.outline(box, ink);
    caption.paintLine(canvas.painter(), area.adjusted(side + 6, 0, 0, 0));
    if (showsFocus())
        canvas.outline(area, caption.colour);
    if (isChecked())
        paintTick(canvas.painter(), box, ink);
}

} // namespace ui
