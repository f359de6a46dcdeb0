#include "platform/sound_player.h"

#include "platform/sound_clip.h"

#include <SDL.h>

#include <fcntl.h>
#include <thread>
#include <unistd.h>

namespace platform {
namespace {

using namespace std::chrono_literals;

// How much longer than its sound a device may take before the game stops waiting for it.
constexpr auto patience = 1s;

// The audio libraries under SDL write a paragraph to the terminal for every device they fail to find.
class MutedTerminal {
public:
    MutedTerminal()
    {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }

    ~MutedTerminal()
    {
        dup2(terminal_, STDERR_FILENO);
        close(terminal_);
    }

    Q_DISABLE_COPY_MOVE(MutedTerminal)

private:
    int terminal_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

SDL_AudioDeviceID openDevice(const SoundClip& clip)
{
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0 && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return 0;

    SDL_AudioSpec format{};
    format.freq = clip.sampleRate;
    format.format = AUDIO_S16SYS;
    format.channels = static_cast<Uint8>(clip.channels);
    format.samples = 1024;
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    // The sound server may have gone away; the next sound looks for one afresh.
    if (device == 0)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return device;
}

// The device is open only while it sounds: an idle one would keep the processor awake.
void output(const SoundClip& clip)
{
    const SDL_AudioDeviceID device = openDevice(clip);
    if (device == 0)
        return;
    SDL_QueueAudio(device, clip.samples.data(), static_cast<Uint32>(clip.samples.size() * sizeof(Sint16)));
    SDL_PauseAudioDevice(device, 0);
    while (SDL_GetQueuedAudioSize(device) > 0 && SDL_GetAudioDeviceStatus(device) == SDL_AUDIO_PLAYING)
        std::this_thread::sleep_for(5ms);
    SDL_CloseAudioDevice(device);
}

} // namespace

void SoundPlayer::play(const QByteArray& wave)
{
    if (isStalled())
        return;
    const MutedTerminal muted;
    const auto clip = decodeWave(wave);
    if (!clip)
        return;

    // Opening or closing a stalled device blocks for ever, so a thread that can be left behind does both.
    std::packaged_task<void()> task([clip] {
        output(*clip);
        SDL_TLSCleanup(); // SDL keeps an error text for each thread that calls it
    });
    lastPlay_ = task.get_future();
    std::thread(std::move(task)).detach();
    lastPlay_.wait_for(clip->length() + patience);
}

bool SoundPlayer::isStalled() const
{
    return lastPlay_.valid() && lastPlay_.wait_for(0s) != std::future_status::ready;
}

} // namespace platform
