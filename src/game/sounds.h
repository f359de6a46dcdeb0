#pragma once

#include "game/component.h"

namespace game {

// A sound plays a moment after it is requested, so the last request of an event is the one that is heard.
class Sounds : Component {
public:
    Sounds(const Services& app, GameLayout& view);

    void request(state::Sound sound);

    ui::Event<> ended;

private:
    static QByteArray embedded(const QString& name);

    void playPending();
    const QByteArray* waveOf(state::Sound sound) const;
    void Reproducir_Sonido(const QByteArray& Sonido);

    QByteArray SonidoAviso = embedded("101-warning");
    QByteArray SonidoInicio = embedded("102-new-board");
    QByteArray SonidoMuerte = embedded("103-death");
    QByteArray SonidoFallo = embedded("104-miss");
    QByteArray SonidoSalvado = embedded("105-saved");
    QByteArray SonidoAcierto = embedded("106-hit");
    QByteArray SonidoExtra = embedded("107-extra"); // a spare: nothing requests it
};

} // namespace game
