#pragma once
// The sound player: one looping music and one effect at a time, by name, from
// "assets/music/<name>.mp3" of the installed files, muted by the sound flag.

#include <filesystem>
#include <string>

#include "platform/core/Lifetime.h"

namespace orl {
class Audio;
}

namespace orl::game {

class GameSound : public Owner {
public:
    static constexpr double kMusicVolume = 0.6;
    static constexpr double kEffectVolume = 0.8;
    // Each channel of an effect reaches both speakers at this gain.
    static constexpr double kEffectPanGain = 0.8;

    // Stores itself in the registry.
    GameSound(Audio& audio, std::filesystem::path installedDir);
    ~GameSound() override;

    // Nothing while that music is playing; otherwise starts it from the beginning.
    void play(const std::string& name);
    void playEffect(const std::string& name);
    void openSound();
    void closeSound();
    // Stops the music; the name is kept, but a later play of it starts it again.
    void pause();
    const std::string& music() const { return music_; }

private:
    std::filesystem::path file(const std::string& name) const;

    Audio& audio_;
    std::filesystem::path installed_;
    std::string music_;
    bool playing_ = false;
};

}  // namespace orl::game
