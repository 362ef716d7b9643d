/*
 * Drives the given Audio for one looping music and one effect. The sound flag is read when
 * something starts and only chooses the volume: muted sounds still play, at volume 0, so openSound
 * can make a running music heard without restarting it. openSound and closeSound set volumes only;
 * the flag itself is left to their caller.
 */
#include "foundation/tools/GameSound.h"

#include "foundation/tools/GameConst.h"
#include "platform/audio/Sound.h"

namespace orl::game {

GameSound::GameSound(Audio& audio, std::filesystem::path installedDir)
    : audio_(audio), installed_(std::move(installedDir)) {
    GameConst::gameSound = handle<GameSound>();
}

GameSound::~GameSound() {
    endLife();
}

std::filesystem::path GameSound::file(const std::string& name) const {
    return installed_ / "assets" / "music" / (name + ".mp3");
}

void GameSound::play(const std::string& name) {
    // The name alone is not enough: pause keeps music_ but clears playing_, so playing the same
    // name after a pause gets past this test and restarts it.
    if (playing_ && name == music_) return;
    music_ = name;
    audio_.stopMusic();
    audio_.setMusicVolume(GameConst::isSoundOpen ? kMusicVolume : 0);
    audio_.playMusic(file(name), true);
    playing_ = true;
}

void GameSound::playEffect(const std::string& name) {
    // One effect at a time: a new one cuts the one before.
    audio_.stopEffects();
    if (GameConst::isSoundOpen) {
        audio_.setEffectVolume(kEffectVolume);
        audio_.setEffectPan({kEffectPanGain, kEffectPanGain, kEffectPanGain, kEffectPanGain});
    } else {
        audio_.setEffectVolume(0);
    }
    audio_.playEffect(file(name));
}

void GameSound::openSound() {
    audio_.setMusicVolume(kMusicVolume);
    audio_.setEffectVolume(kEffectVolume);
}

void GameSound::closeSound() {
    audio_.setMusicVolume(0);
    audio_.setEffectVolume(0);
}

void GameSound::pause() {
    audio_.stopMusic();
    playing_ = false;
}

}  // namespace orl::game
