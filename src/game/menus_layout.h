/*
 * Declares the menu bar, the pop-up menu and the player menu, with their captions, shortcuts and
 * first states. Every menu is built on the window and every item on its menu, so a menu has to be
 * declared before its items.
 */
#pragma once

#include "ui/menu.h"

namespace game {

struct MenusLayout {
    static constexpr const char* hideMenuBar = "Ocultar barra de menús";
    static constexpr const char* showMenuBar = "Mostrar barra de menús";

    // Stays the first member, because the menus below use it while they are being initialised.
    ui::Surface& window;

    ui::Menu mnuMenu{window, "Menu"};
    // Round enables it when a phrase starts and disables it again when the board is cleared.
    ui::MenuItem mnuMenuNew{mnuMenu, "Nuevo juego", {.shortcut = "F2", .disabled = true}};
    ui::MenuItem mnuReBoot{mnuMenu, "Reiniciar", {.shortcut = "F3"}};
    // Score::setUp() shows it in scored games other than survival.
    ui::MenuItem mnuScore{mnuMenu, "Borrar puntos", {.hidden = true}};
    ui::MenuItem mnuMenuBack{mnuMenu, "Volver al menú"};
    ui::MenuItem mnuMenuExit{mnuMenu, "Salir", {.separatorAbove = true}};

    ui::Menu mnuOptions{window, "Opciones"};
    ui::MenuItem mnuSounds{mnuOptions, "Mostrar sonidos", {.shortcut = "Ctrl+S", .checkable = true}};
    ui::MenuItem mnuMenuAuto{mnuOptions, "Frase automática", {.shortcut = "Ctrl+A", .checkable = true}};
    ui::MenuItem mnuMenuTime{mnuOptions, "Estado animado", {.checkable = true}};
    ui::MenuItem mnuNames{mnuOptions, "Editar jugadores", {.shortcut = "Ctrl+J", .separatorAbove = true}};
    ui::MenuItem mnuPlayed{mnuOptions, "Historial", {.shortcut = "Ctrl+H"}};
    ui::MenuItem mnuMenuColors{mnuOptions, "Cambiar diseño", {.separatorAbove = true}};

    ui::Menu mnuHelp{window, "Ayuda"};
    ui::MenuItem mnuHelpAyuda{mnuHelp, "Ver la Ayuda", {.shortcut = "F1"}};
    ui::MenuItem mnuHelpAbout{mnuHelp, "Acerca de Tarvolin QS", {.separatorAbove = true}};

    // Has no caption, as it opens at a right press on the background. Its items carry no
    // shortcuts; those belong to the twins on the bar. Menus::connectTwins() pairs them by member,
    // so their order here is free.
    ui::Menu mnuPop{window};
    ui::MenuItem Pop1{mnuPop, hideMenuBar};
    ui::MenuItem Pop2{mnuPop, "Nuevo juego", {.separatorAbove = true}};
    ui::MenuItem Pop3{mnuPop, "Reiniciar"};
    ui::MenuItem Pop4{mnuPop, "Volver al menú"};
    ui::MenuItem Pop5{mnuPop, "Mostrar sonidos", {.separatorAbove = true, .checkable = true}};
    ui::MenuItem Pop6{mnuPop, "Frase automática", {.checkable = true}};
    ui::MenuItem Pop7{mnuPop, "Estado animado", {.checkable = true}};
    ui::MenuItem Pop8{mnuPop, "Editar jugadores", {.separatorAbove = true}};
    ui::MenuItem Pop0{mnuPop, "Historial"};
    ui::MenuItem Pop9{mnuPop, "Cambiar diseño"};
    ui::MenuItem Pop11{mnuPop, "Acerca", {.separatorAbove = true}};
    ui::MenuItem Pop10{mnuPop, "Salir"};

    // Opens at a right press on lblPlayer1; PlayerBar keeps the tick in step with
    // state_.TurnoLibre.
    ui::Menu mnuName{window};
    ui::MenuItem iPlayer{mnuName, "Turno libre", {.checkable = true}};
};

} // namespace game
