#include "platform/sound_player.h"

#include "platform/late_library.h"
#include "platform/muted_terminal.h"
#include "platform/sound_clip.h"

#include <SDL.h>

#include <malloc.h>
#include <thread>

namespace platform {
namespace {

using namespace std::chrono_literals;

// How much longer than its sound a device may take before the game stops waiting for it.
constexpr auto patience = 1s;

struct Sdl : LateLibrary {
    // ALSA is loaded apart so that it stays: at each unloading it would leak its configuration, 100 KiB.
    Sdl() : LateLibrary("SDL2-2.0", 0) { QLibrary("asound", 2).load(); }

    ~Sdl()
    {
        if (!isUsable())
            return;
        SDL_Quit();
        SDL_TLSCleanup(); // SDL keeps an error text for each thread that calls it
    }

    LATE_FUNCTION(SDL_CloseAudioDevice);
    LATE_FUNCTION(SDL_GetAudioDeviceStatus);
    LATE_FUNCTION(SDL_GetQueuedAudioSize);
    LATE_FUNCTION(SDL_InitSubSystem);
    LATE_FUNCTION(SDL_OpenAudioDevice);
    LATE_FUNCTION(SDL_PauseAudioDevice);
    LATE_FUNCTION(SDL_QueueAudio);
    LATE_FUNCTION(SDL_Quit);
    LATE_FUNCTION(SDL_SetHint);
    LATE_FUNCTION(SDL_TLSCleanup);
};

SDL_AudioDeviceID openDevice(const Sdl& sdl, const SoundClip& clip)
{
    sdl.SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (sdl.SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return 0;

    SDL_AudioSpec format{};
    format.freq = clip.sampleRate;
    format.format = AUDIO_S16SYS;
    format.channels = static_cast<Uint8>(clip.channels);
    format.samples = 1024;
    return sdl.SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
}

// The device is open only while it sounds: an idle one would keep the processor awake.
void output(const SoundClip& clip)
{
    const Sdl sdl;
    const SDL_AudioDeviceID device = sdl.isUsable() ? openDevice(sdl, clip) : 0;
    if (device == 0)
        return;
    sdl.SDL_QueueAudio(device, clip.samples.data(),
                       static_cast<Uint32>(clip.samples.size() * sizeof(Sint16)));
    sdl.SDL_PauseAudioDevice(device, 0);
    while (sdl.SDL_GetQueuedAudioSize(device) > 0
           && sdl.SDL_GetAudioDeviceStatus(device) == SDL_AUDIO_PLAYING)
        std::this_thread::sleep_for(5ms);
    sdl.SDL_CloseAudioDevice(device);
}

} // namespace

void SoundPlayer::play(const QByteArray& wave)
{
    if (isStalled())
        return;
    // The audio libraries under SDL write a paragraph for every device they fail to find.
    const MutedTerminal muted;
    const auto clip = decodeWave(wave);
    if (!clip)
        return;

    // Opening or closing a stalled device blocks for ever, so a thread that can be left behind does both.
    std::packaged_task<void()> task([clip] { output(*clip); });
    lastPlay_ = task.get_future();
    std::thread(std::move(task)).detach();
    lastPlay_.wait_for(clip->length() + patience);
    malloc_trim(0); // or the heap stays as large as the longest sound made it
}

bool SoundPlayer::isStalled() const
{
    return lastPlay_.valid() && lastPlay_.wait_for(0s) != std::future_status::ready;
}

} // namespace platform
