#pragma once

#include <QByteArray>

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

struct SoundClip {
    int sampleRate = 0;
    int channels = 0;
    std::vector<std::int16_t> samples{}; // interleaved

    std::chrono::milliseconds length() const;
};

// Decodes a whole RIFF WAVE image holding PCM or MPEG Layer-3 data.
std::optional<SoundClip> decodeWave(const QByteArray& wave);

} // namespace platform
