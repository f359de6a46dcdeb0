/*
 * Turns mouse events on the on-screen keys into guesses or a request to answer. Hovering and
 * pressing change a key's looks only; click() does the work, and fires its events only while a
 * round runs. A digit shows only if it is untried and its frame is visible.
 */
#include "game/keys.h"

namespace game {

Keys::Keys(const Services& app, GameLayout& view) : Component(app, view)
{
    // Each handler captures its number by value, so it still knows its key once the loop is over.
    for (int number = key::hideDigits; number <= key::answer; ++number) {
        ui::Label& label = keys_.cmd[number];
        label.mouseMoved.connect([this, number] { hover(number); });
        label.mouseDown.connect([this, number](Qt::MouseButton) { press(number); });
        label.clicked.connect([this, number] { click(number); });
    }
    // Moving the pointer onto anything around the keys is what ends the hover look.
    for (ui::Control* around : std::initializer_list<ui::Control*>{
             &view.window, &keys_.Frame1, &keys_.frmeNumbers, &view.cmdGame, &view.lblMono, &view.lblTheme,
             &view.txtTheme, &view.lblScore, &view.imgFondo, &view.lblWindow, &view.lblPlayer1,
             &view.lblPlayer2})
        around->mouseMoved.connect([this] { ColorFall(); });
}

void Keys::MostrarTeclas(const QString& tried)
{
    // The range stops at the digits, so the x, 123 and answer keys are left alone. An empty string
    // brings back every letter and digit.
    for (int number = key::firstLetter; number <= key::lastDigit; ++number)
        keys_.cmd[number].setVisible(!tried.contains(keys_.cmd[number].caption()));
}

void Keys::toggleDigitRow()
{
    keys_.frmeNumbers.setVisible(!keys_.frmeNumbers.isVisible());
}

void Keys::hideDigitRow()
{
    keys_.frmeNumbers.hide();
}

void Keys::ColorFall()
{
    view_.lblQuit.setCaption({});
    view_.lblQuit.setTooltip({});
    for (int number = key::hideDigits; number <= key::answer; ++number)
        keys_.cmd[number].setBack(idleColour(number));
}

void Keys::hover(int number)
{
    ColorFall();
    ui::Label& label = keys_.cmd[number];
    label.setBorder(false);
    if (number == key::hideDigits)
        label.setBack(colour::red);
    else
        label.setBack(isVowel(number) ? colour::houseRed : colour::houseBlue);
}

void Keys::press(int number)
{
    for (int other = key::firstLetter; other <= key::answer; ++other)
        keys_.cmd[other].setBorder(false);
    keys_.cmd[number].setBorder(true);
    keys_.cmd[number].setBack(colour::houseGreen);
}

void Keys::click(int number)
{
    ui::Label& label = keys_.cmd[number];
    label.setBorder(false);
    // Outside a round a click only takes the border off.
    if (!state_.roundRuns())
        return;

    if (number == key::answer) {
        answerWanted.fire();
    } else if (number == key::showDigits || number == key::hideDigits) {
        keys_.frmeNumbers.setVisible(number == key::showDigits);
    } else {
        label.setBack(idleColour(number));
        // Letter and digit captions hold one character, so the front is the whole caption.
        guessed.fire(label.caption().front());
    }
}

bool Keys::isVowel(int number) const
{
    return QStringView(u"AEIOU").contains(keys_.cmd[number].caption());
}

QColor Keys::idleColour(int number) const
{
    if (number == key::hideDigits)
        return KeysLayout::pink;
    // Relies on the numbering: above lastDigit come only the 123 and answer keys, which share the
    // vowels' grey.
    if (number > key::lastDigit || isVowel(number))
        return colour::lightGrey;
    return number >= key::firstDigit ? colour::silver : colour::white;
}

} // namespace game
