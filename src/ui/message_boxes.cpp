/*
 * Builds a message box with a painted icon and blocks in a local event loop until it is answered,
 * while timers and painting go on. Only the question icon offers a choice; any other message gets
 * a single button and yields false.
 */
#include "ui/message_boxes.h"

#include "ui/caption.h"
#include "ui/font.h"
#include "ui/front_keeper.h"

#include <QApplication>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>

#include <optional>

namespace ui {
namespace {

struct Badge {
    const char* sign;
    QColor ground;
    QColor ink;
};

Badge badgeOf(Icon icon)
{
    const QColor accent = QApplication::palette().color(QPalette::Highlight);
    switch (icon) {
    case Icon::exclamation:
        return {"!", QColor(255, 196, 0), Qt::black};
    case Icon::critical:
        return {"X", QColor(230, 40, 40), Qt::white};
    case Icon::question:
        return {"?", accent, Qt::white};
    default:
        return {"i", accent, Qt::white};
    }
}

// Drawn here because the style's icons follow the desktop theme and blur when scaled.
QPixmap pictureOf(Icon icon, qreal scale)
{
    const QRect area(0, 0, 40, 40);
    // The pixmap has device pixels, the painter logical ones: at scale 1.5 it is 60 pixels wide,
    // yet everything below still draws in 40.
    QPixmap picture(area.size() * scale);
    picture.setDevicePixelRatio(scale);
    picture.fill(Qt::transparent);

    const Badge badge = badgeOf(icon);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(badge.ground);
    painter.drawEllipse(area);
    Caption{badge.sign, Font{.points = 19.5, .bold = true}.resolve(), badge.ink, Align::centre}.paintLine(
        painter, area);
    return picture;
}

// Not exec(), which would return when the FrontKeeper hides the box to show it anew.
void waitForAnswer(QMessageBox& box, const QWidget* owner)
{
    std::optional<FrontKeeper> frontKeeper;
    // The owner needs a native window by now, as windowHandle() is null without one. The keeper
    // refers to the box and ends with this function, before the box does.
    if (owner)
        frontKeeper.emplace(box, *owner->windowHandle());
    QEventLoop loop;
    // Hiding the box does not emit finished, so the loop outlasts it.
    QObject::connect(&box, &QDialog::finished, &loop, &QEventLoop::quit);
    box.show();
    loop.exec();
}

} // namespace

bool SystemMessageBoxes::show(const Message& message, QWidget* owner)
{
    QMessageBox box(owner);
    box.setWindowTitle(message.title.isEmpty() ? QApplication::applicationName() : message.title);
    box.setTextFormat(Qt::PlainText);
    box.setText(message.text);
    box.setIconPixmap(pictureOf(message.icon, box.devicePixelRatioF()));

    const bool isQuestion = message.icon == Icon::question;
    QPushButton* first = box.addButton(isQuestion ? "&Sí" : "Aceptar", QMessageBox::YesRole);
    box.setDefaultButton(first);
    // Escape or closing the box thus counts as "No", or as the only button.
    box.setEscapeButton(isQuestion ? box.addButton("&No", QMessageBox::NoRole) : first);
    waitForAnswer(box, owner);
    return isQuestion && box.clickedButton() == first;
}

} // namespace ui
