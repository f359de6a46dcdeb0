#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace platform {

// What the game asks of the computer it runs on. Tests hand in their own.
class Desktop {
public:
    virtual ~Desktop() = default;

    // Returns when the sound has ended, without running the event loop. Failure is silence.
    virtual void playSound(const QByteArray& wave) = 0;
    virtual void openAddress(const QUrl& address) = 0;
    virtual bool isNetworkAlive() const = 0;
    virtual bool hasFont(const QString& family) const = 0;
    virtual QString settingsFile() const = 0;
    virtual QString picturesFolder(const QString& userName) const = 0;
};

} // namespace platform
