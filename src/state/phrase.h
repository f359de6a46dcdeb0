#pragma once

#include <QString>

namespace state {

constexpr int cellsPerRow = 14;
constexpr int cellCount = 3 * cellsPerRow;

// One character to one, so that a text never changes its length: "ß" stays as it is.
QChar upperCased(QChar character);
QString upperCased(QString text);

// A to Z, Ñ and the digits.
bool isGuessable(QChar character);
// Only those and spaces.
bool fitsTheKeys(const QString& phrase);

// Whether a key may be typed into a box that takes a phrase and holds `text` so far.
bool Verificar_Tecla(QChar Tecla_Presionada, const QString& text);

int cellsToReveal(const QString& phrase);
QString withSingleSpaces(const QString& phrase);

// Spaces at either end do not count, since nobody can see them on the board.
bool isRightAnswer(const QString& answer, const QString& phrase);

} // namespace state
