/*
 * Decodes a sound held in memory into 16-bit samples with libsndfile, which reads the bytes
 * through callbacks on a QBuffer and is loaded for one decoding at a time.
 */
#include "platform/sound_clip.h"

#include "platform/late_library.h"

#include <QBuffer>

#include <sndfile.h>

#include <array>
#include <cstdio>
#include <memory>

namespace platform {
namespace {

struct Sndfile : LateLibrary {
    Sndfile() : LateLibrary("sndfile", 1) {}

    LATE_FUNCTION(sf_close);
    LATE_FUNCTION(sf_open_virtual);
    LATE_FUNCTION(sf_read_short);
};

QBuffer& bufferOf(void* source)
{
    return *static_cast<QBuffer*>(source);
}

sf_count_t seek(sf_count_t offset, int whence, void* source)
{
    QBuffer& buffer = bufferOf(source);
    const qint64 origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? buffer.pos() : buffer.size();
    // Keeps the target inside the data: with 100 bytes, an offset of -8 from the end gives 92, and
    // +8 gives 100.
    buffer.seek(qBound<qint64>(0, origin + offset, buffer.size()));
    return buffer.pos();
}

SF_VIRTUAL_IO memoryReader()
{
    return {
        .get_filelen = [](void* source) -> sf_count_t { return bufferOf(source).size(); },
        .seek = seek,
        .read = [](void* target, sf_count_t count, void* source) -> sf_count_t {
            return bufferOf(source).read(static_cast<char*>(target), count);
        },
        .write = nullptr,
        .tell = [](void* source) -> sf_count_t { return bufferOf(source).pos(); },
    };
}

} // namespace

std::chrono::milliseconds SoundClip::length() const
{
    // Multiplies before dividing so that fractions of a second survive: 66150 samples in stereo at
    // 44100 Hz give 750 ms. Channels and sample rate must not be zero.
    return std::chrono::milliseconds(std::ssize(samples) * 1000 / channels / sampleRate);
}

std::optional<SoundClip> decodeWave(const QByteArray& wave)
{
    // Declared before the file handle so that it is destroyed after it: closing the handle calls
    // into the library, which must still be loaded.
    const Sndfile sndfile;
    if (!sndfile.isUsable())
        return std::nullopt;

    QBuffer source;
    source.setData(wave);
    source.open(QIODevice::ReadOnly);
    SF_VIRTUAL_IO reader = memoryReader();
    SF_INFO format{};
    const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file(
        sndfile.sf_open_virtual(&reader, SFM_READ, &format, &source), sndfile.sf_close);
    if (!file)
        return std::nullopt;

    // For compressed data the header's frame count is only an estimate.
    SoundClip clip{format.samplerate, format.channels};
    std::array<std::int16_t, 4096> block{};
    // The count is in single samples, not frames, and zero ends the loop.
    while (const sf_count_t count = sndfile.sf_read_short(file.get(), block.data(), block.size()))
        clip.samples.insert(clip.samples.end(), block.begin(), block.begin() + count);
    return clip;
}

} // namespace platform
