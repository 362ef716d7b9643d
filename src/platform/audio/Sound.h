#pragma once
// Music and effects by file, with volume. Without a sound device everything
// still works and stays silent.

#include <filesystem>
#include <memory>
#include <string>

namespace orl {

class Audio {
public:
    static Audio& instance();
    virtual ~Audio() = default;

    virtual bool available() const = 0;
    // Loops the music file; a second call with the same file keeps it playing.
    virtual void playMusic(const std::filesystem::path& file, bool loop = true) = 0;
    virtual void stopMusic() = 0;
    virtual void playEffect(const std::filesystem::path& file) = 0;
    virtual void setMusicVolume(double v) = 0;   // 0..1
    virtual void setEffectVolume(double v) = 0;  // 0..1
    virtual void stopAll() = 0;
    virtual std::string nowPlaying() const = 0;
};

}  // namespace orl
