/*
 * Flips three settings from the menus and the sound icon. A click goes through set(), which
 * changes the state, redraws the marks and saves. The marks follow the state: showMarks() sets the
 * main menu from it, and CopiarMenus() sets the second menu from the first.
 */
#include "game/switches.h"

namespace game {

using state::GameState;

Switches::Switches(const Services& app, GameLayout& view) : Component(app, view)
{
    // The value is read at the click, not when connecting, so each click flips the setting as it
    // then stands.
    const auto toggle = [this](bool GameState::*setting) {
        return [this, setting] { set(setting, !(state_.*setting)); };
    };
    view.menus.mnuSounds.clicked.connect(toggle(&GameState::Sonidos));
    view.menus.mnuMenuAuto.clicked.connect(toggle(&GameState::FraseAutomatica));
    view.menus.mnuMenuTime.clicked.connect(toggle(&GameState::Animacion));
    view.cmdVoz.clicked.connect(toggle(&GameState::Sonidos));
    view.cmdVoz.showBorderWhilePressed();
    showMarks();
}

void Switches::set(bool GameState::*setting, bool on)
{
    state_.*setting = on;
    showMarks();
    app_.settings.ConfSave();
}

void Switches::showMarks()
{
    view_.cmdVoz.setPicture(state_.Sonidos ? view_.imgON : view_.imgOFF);
    view_.cmdVoz.setTooltip(state_.Sonidos ? " Ocultar Sonidos " : " Mostrar Sonidos ");
    view_.menus.mnuSounds.setChecked(state_.Sonidos);
    view_.menus.mnuMenuAuto.setChecked(state_.FraseAutomatica);
    view_.menus.mnuMenuTime.setChecked(state_.Animacion);
    // Must follow the setChecked() calls above, whose results it copies.
    CopiarMenus();
    // There is no stop here: ThemeBar::animateDots() stops the timer itself.
    if (state_.Animacion)
        view_.tmrSusp.start();
}

void Switches::CopiarMenus()
{
    MenusLayout& menus = view_.menus;
    menus.Pop5.setChecked(menus.mnuSounds.isChecked());
    menus.Pop6.setChecked(menus.mnuMenuAuto.isChecked());
    menus.Pop7.setChecked(menus.mnuMenuTime.isChecked());
}

} // namespace game
