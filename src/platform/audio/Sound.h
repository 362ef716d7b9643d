#pragma once
// Music and effects by file, with volume. Without a sound device everything
// still works and stays silent.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace orl {

// How much of each channel of an effect reaches each speaker, 0..1: the first
// word is the source channel, the second the speaker.
struct StereoPan {
    double leftToLeft = 1;
    double leftToRight = 0;
    double rightToLeft = 0;
    double rightToRight = 1;
    bool operator==(const StereoPan&) const = default;
};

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
    // The pan of the effects started from now on (gains clamped to 0..1); a
    // player without effects of its own keeps none.
    virtual void setEffectPan(const StereoPan& pan) { (void)pan; }
    virtual StereoPan effectPan() const { return {}; }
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

namespace audio_detail {
// Mixes interleaved 16-bit stereo frames through the pan, saturating.
void panStereo(std::int16_t* samples, std::size_t frames, const StereoPan& pan);
}  // namespace audio_detail

}  // namespace orl
