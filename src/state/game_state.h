#pragma once

#include "state/value.h"

#include <array>

namespace state {

constexpr int mostPlayers = 9;
constexpr int themeCount = 25;
constexpr int entriesPerTheme = 20;

// The values are the ones stored in the settings file.
enum class TimeMode { off, tenSeconds, fiveSeconds };
enum BoardStyle { libre, tintaNegra, colorido, sombraNegra, tintaAzul };
enum Section { personal, visual, funcional, rawLines };

enum class Sound { none, warning, newBoard, death, miss, saved, hit };

// Everything that more than one window uses, or that outlives a window. It lasts for the whole run.
struct GameState {
    // Scores
    int PuntosSupervivencia = 0;
    int Puntos = 0;
    int PuntosMostrados = 0;            // what the score label shows while it counts towards the account
    bool SupervivenciaIniciada = false; // the survival account has had its starting points

    // Word bank and draw
    std::array<QString, entriesPerTheme> Palabra;   // the entries of the theme loaded last
    std::array<QString, themeCount + 1> NombreTema; // by theme position; 0 is "????"
    int RangoFrases = 0;
    int RangoTemas = 0;
    int TotalTemas = 0;
    int NumFrase = 0;        // the entry drawn last
    int UltimaFrase = 0;     // NumFrase when the last board was laid
    bool TemaAlAzar = false; // the selector stands on "????", whatever theme NumeroTema last drew
    bool ModoAlAzar = false; // the phrase was drawn, not typed

    // The round
    QString Frase;
    int TotalLetras = 0; // cells to reveal; 0 while the board is empty
    QChar Letra;
    bool FinPartida = false;
    QString Tema;
    QString TemaActual;
    QString TemaAnterior;
    QString madeUpCredit; // the "Frase de ..." that stood in for a theme last, if any
    Sound SonidoPendiente = Sound::none;
    int Correcciones = 0;
    QString Historial;

    // Players
    std::array<QString, mostPlayers + 1> NombreJugador; // by place, from 1
    bool VariosJugadores = false;
    int JugadoresElegidos = 0;
    int NumJugadoresMenosUno = 0;
    int NumJugadores = 0; // in the rotation now: one less while a writer sits out
    int Turno = 0;
    bool TurnoLibre = false;
    bool AutorParticipa = false;

    // Settings
    QString FondoJuego;
    QString CarpetaFondo;
    Value EstiloDiseno; // a BoardStyle
    bool LetraOpaca = false;
    bool LetraBlanca = false;
    bool LineaBlanca = false;
    bool TamanoReal = false;
    bool Sonidos = false;
    bool FraseAutomatica = false;
    bool Animacion = false;
    Value NumeroTema;
    bool SistemaPuntos = false;
    bool ModoSupervivencia = false;
    TimeMode ModoContratiempo = TimeMode::off;
    QString NombreUsuario;
    bool OcultarMenus = false;

    // Windows
    QString CarpetaImagenes;
    int AlturaApertura = 0; // the game window's height when the board was laid
    Section SeccionOpciones = personal;
    int LineaActual = 0; // the row being edited among the raw settings lines
    bool OmitirFuente = false;

    bool roundRuns() const { return !FinPartida && TotalLetras != 0; }
};

// What the program starts with, and what "Reiniciar" brings back.
void setStartValues(GameState& state);

} // namespace state
