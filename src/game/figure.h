#pragma once

#include "game/figure_layout.h"

namespace game {

// The figure on the gallows, which gains a part with each strike.
class Figure {
public:
    explicit Figure(FigureLayout& view) : view_(view) {}

    // The start pose: nothing but the stool.
    void Muñeco();
    void draw(int strikes);
    void showRelief();
    void hang();

private:
    void placeBody(int drop, int armSpread);
    void showFace(const QString& eyes, bool frightened);

    FigureLayout& view_;
};

} // namespace game
