/*
 * Declares a final implementation of the Desktop interface; its one SoundPlayer is a member, so it
 * lasts as long as the object through which sounds are played.
 */
#pragma once

#include "platform/desktop.h"
#include "platform/sound_player.h"

namespace platform {

class SystemDesktop final : public Desktop {
public:
    void playSound(const QByteArray& wave) override;
    void openAddress(const QUrl& address) override;
    bool isNetworkAlive() const override;
    bool hasFont(const QString& family) const override;
    QString settingsFile() const override;
    QString picturesFolder(const QString& userName) const override;

private:
    SoundPlayer player_;
};

} // namespace platform
