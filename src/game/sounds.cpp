/*
 * Plays one requested sound when tmrSound ticks, then fires ended. The state has room for a single
 * pending sound, so a later request replaces one not yet played.
 */
#include "game/sounds.h"

#include <QResource>

namespace game {

using state::Sound;

Sounds::Sounds(const Services& app, GameLayout& view) : Component(app, view)
{
    view.tmrSound.ticked.connect([this] { playPending(); });
}

void Sounds::request(Sound sound)
{
    // With sounds off the request is stored but no tick follows, so ended does not fire.
    state_.SonidoPendiente = sound;
    if (state_.Sonidos)
        view_.tmrSound.start();
}

QByteArray Sounds::embedded(const QString& name)
{
    return QResource(":/sounds/" + name + ".wav").uncompressedData();
}

void Sounds::playPending()
{
    view_.tmrSound.stop();
    // Empties the slot as it reads it. A null wave skips the playing, yet ended still fires.
    if (const QByteArray* wave = waveOf(std::exchange(state_.SonidoPendiente, Sound::none)))
        Reproducir_Sonido(*wave);
    ended.fire();
}

const QByteArray* Sounds::waveOf(Sound sound) const
{
    // The order has to match the values of state::Sound; at() throws for a value past the end.
    const std::array<const QByteArray*, 7> bySound{nullptr,      &SonidoAviso,   &SonidoInicio, &SonidoMuerte,
                                                   &SonidoFallo, &SonidoSalvado, &SonidoAcierto};
    return bySound.at(static_cast<std::size_t>(sound));
}

// Nothing is painted while a sound plays, and the player should see what it is about.
void Sounds::Reproducir_Sonido(const QByteArray& Sonido)
{
    window_.paintNow();
    app_.desktop.playSound(Sonido);
}

} // namespace game
