/*
 * Poses the gallows figure by moving and showing controls that already exist. Muñeco() must come
 * first, because draw() only switches visibility and leaves the places as placeBody() set them.
 */
#include "game/figure.h"

namespace game {

void Figure::Muñeco()
{
    placeBody(0, 240);
    view_.prt7.setBox({1635, 1530, 495, 375});
    // hang() takes the stool away and draw() never touches it, so it is brought back here.
    view_.prt8.show();
    draw(0);
}

void Figure::draw(int strikes)
{
    view_.prt1.setVisible(strikes >= 1);
    view_.prt7.setVisible(strikes >= 1);
    view_.LnSoga2.setVisible(strikes >= 1);
    view_.prt2.setVisible(strikes >= 2);
    view_.prt3.setVisible(strikes >= 3);
    view_.prt4.setVisible(strikes >= 4);
    view_.prt5.setVisible(strikes >= 5);
    view_.prt6.setVisible(strikes >= 6);
    // The seventh strike adds fright instead of a limb, and any later one looks the same.
    showFace(strikes >= 7 ? "o o" : "- -", strikes >= 7);
}

void Figure::showRelief()
{
    showFace("- -", false);
}

void Figure::hang()
{
    view_.prt8.hide();
    placeBody(120, 120);
    view_.prt7.setTop(1710);
    showFace("x x", false);
}

void Figure::placeBody(int drop, int armSpread)
{
    // Everything hangs from the neck: with a drop of 120 it moves from 2040 to 2160.
    const ui::Point neck{1800, 2040 + drop};
    const ui::Point hip{1800, 2760 + drop};
    view_.prt1.setBox({1440, 1440 + drop, 735, 615});
    view_.LnSoga2.setEnds({{1740, neck.y}, {1860, neck.y}});
    view_.prt2.setEnds({neck, {1800, 2880 + drop}});
    view_.prt3.setEnds({neck, {1800 - armSpread, 3000 + drop}});
    view_.prt4.setEnds({neck, {1800 + armSpread, 3000 + drop}});
    view_.prt5.setEnds({hip, {1680, 3960 + drop}});
    view_.prt6.setEnds({hip, {1920, 3960 + drop}});
}

void Figure::showFace(const QString& eyes, bool frightened)
{
    view_.prt7.setCaption(eyes);
    view_.prt9.setVisible(frightened);
    for (ui::Line* stroke : {&view_.Line4, &view_.Line5, &view_.Line6})
        stroke->setVisible(frightened);
}

} // namespace game
