/*
 * Checks the sound player against a device that only records, so order, file paths, volumes and
 * pan can be compared without any output. The player decides when to start, cut or skip a piece;
 * the switch it obeys is the static GameConst::isSoundOpen, which the fixture turns on before and
 * after each test.
 */
#include <gtest/gtest.h>

#include "foundation/tools/GameConst.h"
#include "foundation/tools/GameSound.h"
#include "platform/audio/Sound.h"

using namespace orl::game;

namespace {
// Records what the player asks of the device.
class FakeAudio : public orl::Audio {
public:
    std::vector<std::string> log;
    double music = 1, effect = 1;
    orl::StereoPan pan;
    std::string playing;

    bool available() const override { return true; }
    // The log gets only the file name, as in "music bg1.mp3 loop", while the full path is kept in
    // playing, where a test can check the folder.
    void playMusic(const std::filesystem::path& f, bool loop) override {
        playing = f.string();
        log.push_back("music " + f.filename().string() + (loop ? " loop" : ""));
    }
    void stopMusic() override {
        playing.clear();
        log.emplace_back("stop");
    }
    void playEffect(const std::filesystem::path& f) override { log.push_back("effect " + f.filename().string()); }
    void stopEffects() override { log.emplace_back("cut effects"); }
    void setMusicVolume(double v) override { music = v; }
    void setEffectVolume(double v) override { effect = v; }
    void setEffectPan(const orl::StereoPan& p) override { pan = p; }
    double musicVolume() const override { return music; }
    double effectVolume() const override { return effect; }
    void stopAll() override {}
    std::string nowPlaying() const override { return playing; }
    std::size_t cachedEffects() const override { return 0; }
    void shutdown() override {}
};

struct SoundTest : ::testing::Test {
    FakeAudio audio;
    // Declared after the device it is given, so the player is destroyed first and never holds a
    // dead reference. Building it also fills GameConst::gameSound.
    GameSound sound{audio, "/installed"};
    SoundTest() { GameConst::isSoundOpen = true; }
    ~SoundTest() override { GameConst::isSoundOpen = true; }
    int count(const std::string& entry) const {
        return static_cast<int>(std::count(audio.log.begin(), audio.log.end(), entry));
    }
};
}  // namespace

TEST_F(SoundTest, TheSameMusicTwiceStartsOnceFromTheInstalledFiles) {
    EXPECT_EQ(GameConst::gameSound.get(), &sound);
    // Music is expected from the installed folder even while hot update is on.
    GameConst::isHotUpdate = true;
    sound.play("bg1");
    GameConst::isHotUpdate = false;
    EXPECT_EQ(audio.playing, "/installed/assets/music/bg1.mp3");
    // Written straight to the device, so a second play that set the volume again would replace it.
    audio.music = 0.3;
    sound.play("bg1");
    EXPECT_EQ(count("music bg1.mp3 loop"), 1);
    EXPECT_EQ(audio.music, 0.3);  // neither restarted nor its volume changed
}

TEST_F(SoundTest, AfterPauseTheSameMusicPlaysAgain) {
    sound.play("battle1");
    // Pausing also forgets the piece; otherwise the next call with the same name would be skipped
    // as already playing and the fight would be silent.
    sound.pause();
    EXPECT_EQ(audio.playing, "");
    sound.play("battle1");  // a second fight in a row has its music
    EXPECT_EQ(count("music battle1.mp3 loop"), 2);
    sound.play("bg1");
    EXPECT_EQ(sound.music(), "bg1");
    EXPECT_EQ(audio.playing, "/installed/assets/music/bg1.mp3");
}

TEST_F(SoundTest, TheFlagSetsTheVolumeOfEachPieceAsItStarts) {
    // With the switch off a piece still starts, but at volume 0, so openSound() can make it heard
    // without starting it again.
    GameConst::isSoundOpen = false;
    sound.play("start");
    EXPECT_EQ(audio.music, 0);
    sound.playEffect("buttondown");
    EXPECT_EQ(audio.effect, 0);
    sound.openSound();
    EXPECT_EQ(audio.music, GameSound::kMusicVolume);
    EXPECT_EQ(audio.effect, GameSound::kEffectVolume);
    sound.closeSound();
    EXPECT_EQ(audio.music, 0);
    // The flag is set directly, without openSound(), so the next effect has to read it by itself.
    GameConst::isSoundOpen = true;
    sound.playEffect("get");
    sound.playEffect("get");
    EXPECT_EQ(count("effect get.mp3"), 2);  // each press sounds; the newer cuts the older
    EXPECT_EQ(audio.effect, GameSound::kEffectVolume);
}

TEST_F(SoundTest, AnEffectReachesBothSpeakersFromBothChannelsWhileTheSoundIsOn) {
    GameConst::isSoundOpen = false;
    sound.playEffect("buttondown");
    EXPECT_EQ(audio.pan, orl::StereoPan{});  // silent: the pan is left as it was
    GameConst::isSoundOpen = true;
    sound.playEffect("buttondown");
    EXPECT_EQ(audio.pan, (orl::StereoPan{0.8, 0.8, 0.8, 0.8}));
}

TEST_F(SoundTest, ANewEffectCutsTheOneBefore) {
    sound.playEffect("buttondown");
    sound.playEffect("get");
    // The whole log is compared, so each cut must come before its own effect, and the first effect
    // sends one too although nothing is playing yet.
    EXPECT_EQ(audio.log,
              (std::vector<std::string>{"cut effects", "effect buttondown.mp3", "cut effects", "effect get.mp3"}));
}
