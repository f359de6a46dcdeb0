/*
 * Checks the embedded sounds and the player's silence on failure. The first test decodes each
 * sound and measures length, loudness and both ends; the second gives the player no usable device
 * and then garbage, and expects nothing on stderr.
 */
#include "platform/sound_clip.h"
#include "platform/sound_player.h"
#include "support/files.h"

#include <QTemporaryDir>

#include <algorithm>

namespace test {
namespace {

QByteArray embedded(const QString& name)
{
    return readFile(":/sounds/" + name + ".wav");
}

TEST(Sound, EachDecodesToItsLengthWithoutClicksOrClipping)
{
    const std::tuple<const char*, char, int> sounds[] = {
        {"101-warning", 0x55, 1330}, {"102-new-board", 0x55, 1150}, {"103-death", 1, 900},
        {"104-miss", 1, 530},        {"105-saved", 1, 1620},        {"106-hit", 0x55, 780},
        {"107-extra", 1, 900},
    };
    for (const auto& [name, formatTag, milliseconds] : sounds) {
        SCOPED_TRACE(name);
        // Offset 20 of these WAV files holds the low byte of the format tag: 1 is PCM, 0x55 is
        // MP3.
        EXPECT_EQ(embedded(name).at(20), formatTag);
        const auto clip = platform::decodeWave(embedded(name));
        ASSERT_TRUE(clip);
        EXPECT_NEAR(clip->length().count(), milliseconds, 30);
        EXPECT_THAT(std::ranges::max(clip->samples), testing::AllOf(testing::Gt(4000), testing::Lt(30000)));
        // A clip that starts or stops far from zero is heard as a click.
        EXPECT_NEAR(clip->samples.front(), 0, 50);
        EXPECT_NEAR(clip->samples.back(), 0, 50);
    }
}

TEST(Sound, WithoutADeviceOrWithGarbageThePlayerIsSilentOnTheTerminalToo)
{
    // A driver that complains aloud, and a device that it cannot open.
    qputenv("SDL_AUDIODRIVER", "alsa");
    // Both variables must be set before the player can start SDL.
    qputenv("AUDIODEV", "no-such-card");
    platform::SoundPlayer player;
    testing::internal::CaptureStderr();
    player.play(embedded("104-miss"));
    player.play("RIFF, but no wave");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

} // namespace
} // namespace test
