/*
 * Plays one music file and up to sixteen effects at a time through SDL_mixer. MixerAudio opens the
 * device in its constructor and notes in open_ how that went; with open_ false the calls still
 * keep names, volumes and pan but make no sound. Effects go through a cache by path and then
 * start, which picks a channel and hangs the pan on it. Volumes and pan are held in fields clamped
 * to 0..1, and shutdown releases everything in the order SDL needs.
 */
#include "platform/audio/Sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <system_error>

#include "platform/core/Log.h"

namespace orl {

namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr int kBufferFrames = 1024;
// Also the size of channelPans, so start must not use a channel beyond it.
constexpr int kMixChannels = 16;

// 0.5 gives 64 on the mixer's scale of 128; a value above 1 counts as 1.
int mixerVolume(double v) {
    if (!(v > 0)) return 0;  // also NaN
    return static_cast<int>(std::lround(std::min(v, 1.0) * MIX_MAX_VOLUME));
}

// The negated test also turns NaN into 0, so no NaN gain gets into the sample arithmetic through
// clampPan.
double clampVolume(double v) {
    if (!(v > 0)) return 0;
    return std::min(v, 1.0);
}

StereoPan clampPan(const StereoPan& pan) {
    return {clampVolume(pan.leftToLeft), clampVolume(pan.leftToRight), clampVolume(pan.rightToLeft),
            clampVolume(pan.rightToRight)};
}

// The pan of the effect on each mixer channel, read by the mixer's thread. A
// channel's entry is written only while nothing plays on it, before its effect
// function is registered, so the mixer never reads it half-written.
std::array<StereoPan, kMixChannels> channelPans;

void SDLCALL panChannel(int, void* stream, int len, void* pan) {
    // A frame is two 16-bit samples, 4 bytes, so 4096 bytes are 1024 frames. The cast holds
    // because start registers this function for 16-bit stereo output alone.
    const auto frames = static_cast<std::size_t>(len) / (2 * sizeof(std::int16_t));
    audio_detail::panStereo(static_cast<std::int16_t*>(stream), frames, *static_cast<const StereoPan*>(pan));
}

class MixerAudio final : public Audio {
public:
    MixerAudio() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            log::info("sound: no audio ({}); playing silently", SDL_GetError());
            return;
        }
        subsystem_ = true;
        Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
        if (Mix_OpenAudio(kRate, MIX_DEFAULT_FORMAT, kChannels, kBufferFrames) != 0) {
            log::info("sound: no audio device ({}); playing silently", Mix_GetError());
            return;
        }
        open_ = true;
        int rate = 0, channels = 0;
        Uint16 format = 0;
        // The device may have been given another channel count; the pan mixes only plain stereo.
        stereo_ = Mix_QuerySpec(&rate, &format, &channels) != 0 && format == AUDIO_S16SYS && channels == kChannels;
        Mix_AllocateChannels(kMixChannels);
        applyVolumes();
    }
    ~MixerAudio() override {
        // At program exit SDL may be gone already; then only forget the sounds.
        if (SDL_WasInit(SDL_INIT_AUDIO)) shutdown();
    }

    bool available() const override { return open_; }

    void playMusic(const std::filesystem::path& file, bool loop) override {
        // With a device, the same file is left alone only while it still sounds; once it has ended
        // it starts again. Without one the name alone decides.
        if (file.string() == playing_ && (!open_ || Mix_PlayingMusic())) return;
        stopMusic();
        // The silent player still looks for the file, so a missing one is logged and nowPlaying
        // stays empty, as with a device.
        if (!open_) {
            std::error_code ec;
            if (!std::filesystem::is_regular_file(file, ec)) return missing("music:" + file.string(), file);
            playing_ = file.string();
            return;
        }
        music_ = Mix_LoadMUS(file.c_str());
        if (!music_) return missing("music:" + file.string(), file);
        // Here -1 repeats without end and 1 plays once.
        if (Mix_PlayMusic(music_, loop ? -1 : 1) != 0) {
            log::warn("sound: {}: cannot play: {}", file.string(), Mix_GetError());
            freeMusic();
            return;
        }
        playing_ = file.string();
    }

    void stopMusic() override {
        playing_.clear();
        if (!open_) return;
        Mix_HaltMusic();
        freeMusic();
    }

    void playEffect(const std::filesystem::path& file) override {
        const std::string key = file.string();
        auto it = effects_.find(key);
        if (it == effects_.end()) {
            Mix_Chunk* chunk = nullptr;
            std::error_code ec;
            if (open_)
                chunk = Mix_LoadWAV(key.c_str());
            else if (std::filesystem::is_regular_file(file, ec))
                return;  // silent, nothing to keep
            if (!chunk) missing("effect:" + key, file);
            // A file that failed is kept as empty, so it is not read again on every play.
            it = effects_.emplace(key, chunk).first;
        }
        if (open_ && it->second) start(it->second);
    }

    void stopEffects() override {
        if (open_) Mix_HaltChannel(-1);
    }

    void setEffectPan(const StereoPan& pan) override { pan_ = clampPan(pan); }
    StereoPan effectPan() const override { return pan_; }

    void setMusicVolume(double v) override {
        musicVolume_ = clampVolume(v);
        applyVolumes();
    }
    void setEffectVolume(double v) override {
        effectVolume_ = clampVolume(v);
        applyVolumes();
    }
    double musicVolume() const override { return musicVolume_; }
    double effectVolume() const override { return effectVolume_; }

    void stopAll() override {
        stopMusic();
        if (open_) Mix_HaltChannel(-1);
    }

    std::string nowPlaying() const override { return playing_; }
    // Failed files count too, as they hold an empty entry.
    std::size_t cachedEffects() const override { return effects_.size(); }

    void shutdown() override {
        // Sounds are halted and their chunks freed while the mixer is still open, then the device
        // closes. The flags are cleared on the way, so a second call, such as the destructor's
        // after the host's, finds nothing left to release.
        stopAll();
        for (auto& [path, chunk] : effects_)
            if (chunk) Mix_FreeChunk(chunk);
        effects_.clear();
        if (open_) Mix_CloseAudio();
        open_ = false;
        if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystem_ = false;
    }

private:
    // Plays an effect once on a free channel with the pan of now.
    void start(Mix_Chunk* chunk) {
        const int channel = Mix_GroupAvailable(-1);
        if (channel < 0 || channel >= kMixChannels) return;  // every channel busy: the effect is dropped
        // An earlier sound's pan must not act on this one, so any left on the channel goes first.
        Mix_UnregisterEffect(channel, panChannel);
        // The default pan would leave the samples as they are, so nothing is registered for it.
        if (stereo_ && !(pan_ == StereoPan{})) {
            channelPans[static_cast<std::size_t>(channel)] = pan_;
            Mix_RegisterEffect(channel, panChannel, nullptr, &channelPans[static_cast<std::size_t>(channel)]);
        }
        // The 0 counts extra repeats, unlike the 1 for music.
        Mix_PlayChannel(channel, chunk, 0);
    }
    void missing(const std::string& key, const std::filesystem::path& file) {
        log::problemOnce("sound:" + key, fmt::format("sound: {}: missing or not a sound file{}{}", file.string(),
                                                     open_ ? ": " : "", open_ ? Mix_GetError() : ""));
    }
    void freeMusic() {
        if (music_) Mix_FreeMusic(music_);
        music_ = nullptr;
    }
    void applyVolumes() {
        if (!open_) return;
        Mix_VolumeMusic(mixerVolume(musicVolume_));
        // The -1 sets all allocated channels, so the constructor allocates them before it calls
        // this.
        Mix_Volume(-1, mixerVolume(effectVolume_));
    }

    bool subsystem_ = false;
    bool open_ = false;
    bool stereo_ = false;
    StereoPan pan_;
    Mix_Music* music_ = nullptr;
    std::string playing_;
    std::map<std::string, Mix_Chunk*> effects_;
    double musicVolume_ = 1;
    double effectVolume_ = 1;
};

}  // namespace

namespace audio_detail {

void panStereo(std::int16_t* samples, std::size_t frames, const StereoPan& pan) {
    constexpr double kLow = std::numeric_limits<std::int16_t>::min();
    constexpr double kHigh = std::numeric_limits<std::int16_t>::max();
    for (std::size_t i = 0; i < frames; ++i) {
        // Both samples are read before either is written, as the mix is done in place.
        const double left = samples[2 * i];
        const double right = samples[2 * i + 1];
        const double toLeft = left * pan.leftToLeft + right * pan.rightToLeft;
        const double toRight = left * pan.leftToRight + right * pan.rightToRight;
        // Clamped before the cast, since a sum can leave the 16-bit range: 30000 and 10000, both
        // at gain 1 into the left, make 40000, which becomes 32767.
        samples[2 * i] = static_cast<std::int16_t>(std::lround(std::clamp(toLeft, kLow, kHigh)));
        samples[2 * i + 1] = static_cast<std::int16_t>(std::lround(std::clamp(toRight, kLow, kHigh)));
    }
}

}  // namespace audio_detail

Audio& Audio::instance() {
    static MixerAudio audio;
    return audio;
}

std::unique_ptr<Audio> Audio::create() {
    return std::make_unique<MixerAudio>();
}

}  // namespace orl
