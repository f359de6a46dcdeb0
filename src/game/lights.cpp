/*
 * Colours the strike cells and player labels, and for lasting lights the theme bar too. A flash
 * starts tmrStrike, whose tick brings back blue cells and white lettering; a held colour stays
 * until reset() or another light.
 */
#include "game/lights.h"

namespace game {

Lights::Lights(const Services& app, GameLayout& view) : Component(app, view)
{
    view.tmrStrike.ticked.connect([this] {
        view_.tmrStrike.stop();
        setBack(colour::houseBlue);
        setFore(colour::white);
    });
}

void Lights::LuzAmarilla()
{
    flash(colour::yellow);
    // White would be hard to read on yellow; the tick that ends the flash restores it.
    setFore(colour::black);
}

void Lights::LuzVerde()
{
    flash(colour::green);
}

void Lights::LuzRoja()
{
    flash(colour::red);
}

void Lights::hold(const QColor& colour)
{
    // A tick still pending from a flash would paint blue over the held colour.
    view_.tmrStrike.stop();
    lightAll(colour);
}

void Lights::reset()
{
    lightAll(colour::houseBlue);
}

void Lights::lightAll(const QColor& colour)
{
    setBack(colour);
    view_.shpTheme.setFill(colour);
    view_.txtTheme.setBack(colour);
}

void Lights::flash(const QColor& colour)
{
    setBack(colour);
    view_.tmrStrike.restart();
}

void Lights::setBack(const QColor& colour)
{
    for (ui::Label& cell : view_.lblStrike)
        cell.setBack(colour);
    view_.lblPlayer1.setBack(colour);
    view_.lblPlayer2.setBack(colour);
}

void Lights::setFore(const QColor& colour)
{
    for (ui::Label& cell : view_.lblStrike)
        cell.setFore(colour);
    view_.lblPlayer1.setFore(colour);
}

} // namespace game
