/*
 * Exercises the audio layer end to end with sound files that the fixture writes into a temporary
 * directory. Two playable tones and one file of plain text stand in for good and bad input, and a
 * log tap collects each message so that a test can ask whether a file was named in it. The tests
 * go through one Audio object and read its state back, such as the current music, the count of
 * cached effects and the volumes, since nothing can be heard. The pan arithmetic is checked apart
 * from any device, directly on sample frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "platform/audio/Sound.h"
#include "platform/core/Log.h"
#include "platform/io/Bytes.h"
#include "platform/io/Files.h"
#include "platform/io/IoSupport.h"

using namespace orl;

namespace {

// A short 16-bit mono tone as a WAV file.
std::string toneWav(int samples) {
    // The samples are built first because both size fields in the header need their byte count.
    ByteWriter data(ByteOrder::Little);
    for (int i = 0; i < samples; ++i)
        data.i16(static_cast<std::int16_t>(8000 * std::sin(i * 2 * 3.14159265 * 440 / 22050)));
    ByteWriter w(ByteOrder::Little);
    w.raw("RIFF");
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8
    // for the data chunk's header make 36. With 2000 samples the data is 4000 bytes and the field
    // holds 4036.
    w.u32(static_cast<std::uint32_t>(36 + data.size()));
    w.raw("WAVEfmt ");
    w.u32(16);
    w.u16(1);  // PCM
    w.u16(1);  // mono
    w.u32(22050);
    // Bytes per second: each mono frame is one 2-byte sample.
    w.u32(22050 * 2);
    w.u16(2);
    w.u16(16);
    w.raw("data");
    w.u32(static_cast<std::uint32_t>(data.size()));
    const auto& bytes = data.bytes();
    w.raw(std::string(bytes.begin(), bytes.end()));
    return std::string(w.bytes().begin(), w.bytes().end());
}

struct SoundFixture : ::testing::Test {
    test::TempDir dir;
    std::vector<std::string> problems;
    void SetUp() override {
        ASSERT_TRUE(orl::files::writeAtomic(dir / "start.wav", toneWav(22050)));
        ASSERT_TRUE(orl::files::writeAtomic(dir / "click.wav", toneWav(2000)));
        ASSERT_TRUE(orl::files::writeAtomic(dir / "broken.mp3", "not a sound"));
        log::setTap([this](log::Level, std::string_view line) { problems.emplace_back(line); });
    }
    // The tap captures this fixture, so it must be gone before the fixture is destroyed.
    void TearDown() override { log::setTap({}); }
    bool logged(const std::string& name) const {
        for (const auto& p : problems)
            if (p.find(name) != std::string::npos) return true;
        return false;
    }
};

}  // namespace

TEST_F(SoundFixture, PlaysMusicAndCachesEffectsOnTheDummyDevice) {
    auto audio = Audio::create();
    ASSERT_TRUE(audio->available()) << "the tests run with the dummy audio driver";
    const auto start = (dir / "start.wav").string();
    audio->playMusic(start);
    EXPECT_EQ(audio->nowPlaying(), start);
    audio->playMusic(start);  // the same file keeps playing
    EXPECT_EQ(audio->nowPlaying(), start);

    audio->playEffect(dir / "click.wav");
    audio->playEffect(dir / "click.wav");
    audio->playEffect(dir / "start.wav");
    // Three plays of two different files leave two entries, as the repeated click reuses its own;
    // the music does not count, even for the same file.
    EXPECT_EQ(audio->cachedEffects(), 2u);

    // Volumes are held to 0 to 1: 1.7 reads back as 1, and a NaN becomes 0 instead of spreading
    // into the mix.
    audio->setMusicVolume(1.7);
    audio->setEffectVolume(std::nan(""));
    EXPECT_EQ(audio->musicVolume(), 1.0);
    EXPECT_EQ(audio->effectVolume(), 0.0);
    audio->setEffectVolume(0.25);
    EXPECT_EQ(audio->effectVolume(), 0.25);
    audio->setEffectPan({1.5, -1, std::nan(""), 0.8});
    EXPECT_EQ(audio->effectPan(), (StereoPan{1, 0, 0, 0.8}));
    audio->playEffect(dir / "click.wav");  // plays through the pan

    audio->stopMusic();
    EXPECT_EQ(audio->nowPlaying(), "");
    audio->shutdown();
    EXPECT_FALSE(audio->available());
    audio->playEffect(dir / "click.wav");  // harmless after shutdown
}

TEST(SoundPan, EachSpeakerGetsItsShareOfBothChannelsAndSaturates) {
    struct Case {
        StereoPan pan;
        std::int16_t left, right, toLeft, toRight;
    };
    // The last two columns are the expected output. An empty pan leaves the channels alone; four
    // shares of 0.8 turn 1000 and 500 into 800 + 400 = 1200 on both sides. Halves round away from
    // zero, so 1001 * 0.5 = 500.5 gives 501 and its negative -501. 30000 and 20000 would add up to
    // 40000, which stops at 32767.
    for (const Case& c : std::vector<Case>{{{}, 1000, -500, 1000, -500},
                                           {{0.8, 0.8, 0.8, 0.8}, 1000, 500, 1200, 1200},
                                           {{0, 1, 1, 0}, 1000, -500, -500, 1000},
                                           {{0.5, 0, 0, 0.5}, 1001, -1001, 501, -501},
                                           {{0.8, 0.8, 0.8, 0.8}, 30000, 20000, 32767, 32767},
                                           {{0.8, 0.8, 0.8, 0.8}, -30000, -20000, -32768, -32768}}) {
        // Two equal frames, so that a pan that handles just the first one fails.
        std::int16_t frames[] = {c.left, c.right, c.left, c.right};
        audio_detail::panStereo(frames, 2, c.pan);
        for (int frame = 0; frame < 2; ++frame) {
            EXPECT_EQ(frames[2 * frame], c.toLeft) << c.left << "," << c.right;
            EXPECT_EQ(frames[2 * frame + 1], c.toRight) << c.left << "," << c.right;
        }
    }
}

TEST_F(SoundFixture, MissingOrBrokenFilesAreLoggedByNameAndStopNothingElse) {
    auto audio = Audio::create();
    audio->playMusic(dir / "start.wav");
    audio->playMusic(dir / "none.mp3");
    EXPECT_EQ(audio->nowPlaying(), "");
    EXPECT_TRUE(logged("none.mp3"));
    audio->playMusic(dir / "broken.mp3");
    EXPECT_TRUE(logged("broken.mp3"));
    EXPECT_EQ(audio->nowPlaying(), "");

    audio->playEffect(dir / "gone.mp3");
    audio->playEffect(dir / "gone.mp3");
    EXPECT_TRUE(logged("gone.mp3"));
    // The failed effect keeps an entry too, which is what prevents a second attempt.
    EXPECT_EQ(audio->cachedEffects(), 1u);  // tried once, not on every play
}

TEST_F(SoundFixture, WithoutADeviceEverythingIsSilentAndHarmless) {
    const char* old = std::getenv("SDL_AUDIODRIVER");
    // Copied before setenv, which may invalidate the pointer that getenv returned.
    const std::string saved = old ? old : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    auto audio = Audio::create();
    if (old)
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");

    EXPECT_FALSE(audio->available());
    audio->playMusic(dir / "start.wav");
    // The requested music is still reported without a device, so callers see the same state either
    // way.
    EXPECT_EQ(audio->nowPlaying(), (dir / "start.wav").string());
    audio->playEffect(dir / "click.wav");
    audio->setMusicVolume(0.5);
    EXPECT_EQ(audio->musicVolume(), 0.5);
    audio->playMusic(dir / "none.mp3");
    EXPECT_TRUE(logged("none.mp3"));
    audio->stopAll();
    EXPECT_EQ(audio->nowPlaying(), "");
}
