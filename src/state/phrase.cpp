/*
 * Decides which characters a phrase may hold and compares answers with it. Verificar_Tecla raises
 * a key to upper case before judging it, while isGuessable and fitsTheKeys accept capitals only,
 * so text has to go through upperCased before them.
 */
#include "state/phrase.h"

#include <algorithm>

namespace state {

QChar upperCased(QChar character)
{
    // The way back rules out look-alikes such as the dotless "ı", whose capital is a plain "I".
    const QChar capital = character.toUpper();
    return capital.toLower() == character ? capital : character;
}

QString upperCased(QString text)
{
    for (QChar& character : text)
        character = upperCased(character);
    return text;
}

bool isGuessable(QChar character)
{
    return (character >= 'A' && character <= 'Z') || (character >= '0' && character <= '9')
           || character == u'Ñ';
}

bool fitsTheKeys(const QString& phrase)
{
    return std::ranges::all_of(phrase,
                               [](QChar character) { return character == ' ' || isGuessable(character); });
}

bool Verificar_Tecla(QChar Tecla_Presionada, const QString& text)
{
    // A space is refused while the box is empty.
    return Tecla_Presionada == ' ' ? !text.isEmpty() : isGuessable(upperCased(Tecla_Presionada));
}

int cellsToReveal(const QString& phrase)
{
    // "SOL Y MAR" has 9 characters and 2 spaces, so 7 cells.
    return static_cast<int>(phrase.size() - phrase.count(' '));
}

QString withSingleSpaces(const QString& phrase)
{
    QString result;
    for (const QChar character : phrase) {
        if (character != ' ' || !result.endsWith(' '))
            result += character;
    }
    return result;
}

bool isRightAnswer(const QString& answer, const QString& phrase)
{
    // Only the phrase has its inner runs of spaces collapsed; the answer is just trimmed, and case
    // counts.
    return answer.trimmed() == withSingleSpaces(phrase).trimmed();
}

} // namespace state
