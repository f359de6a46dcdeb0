#pragma once

#include <QByteArray>

#include <future>

namespace platform {

// Plays a sound to its end. With no device, or one that vanishes or stalls, it is silent and prints nothing.
class SoundPlayer {
public:
    void play(const QByteArray& wave);

private:
    bool isStalled() const;

    std::future<void> lastPlay_;
};

} // namespace platform
