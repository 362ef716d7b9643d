#pragma once
// Music and effects by file, with volume. Without a sound device everything
// still works and stays silent.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

namespace orl {

class Audio {
public:
    // The program's one player; it opens the device on first use.
    static Audio& instance();
    // A player of its own (tests); the device is shared and opened once.
    static std::unique_ptr<Audio> create();
    virtual ~Audio() = default;

    virtual bool available() const = 0;
    // Loops the music file; a second call with the same file keeps it playing.
    // A file that is missing or does not decode is logged by name and stops the music.
    virtual void playMusic(const std::filesystem::path& file, bool loop = true) = 0;
    virtual void stopMusic() = 0;
    // Effects are decoded once and kept by path.
    virtual void playEffect(const std::filesystem::path& file) = 0;
    // Cuts every effect still sounding; a player without effects of its own has nothing to cut.
    virtual void stopEffects() {}
    virtual void setMusicVolume(double v) = 0;   // 0..1
    virtual void setEffectVolume(double v) = 0;  // 0..1
    virtual double musicVolume() const = 0;
    virtual double effectVolume() const = 0;
    virtual void stopAll() = 0;
    // The music asked for and not stopped, or empty; also while silent.
    virtual std::string nowPlaying() const = 0;
    virtual std::size_t cachedEffects() const = 0;
    // Frees every sound and closes the device; the host calls it before SDL quits.
    virtual void shutdown() = 0;
};

}  // namespace orl
