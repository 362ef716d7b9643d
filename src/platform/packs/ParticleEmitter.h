#pragma once
// A particle emitter: a display node that throws out copies of one texture that
// move, shrink, fade and change colour over their life, as its configuration
// says. It is registered with its pack's animation updater while it plays, and
// moves on by 1 ÷ frame rate seconds each animation frame.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Node.h"
#include "platform/packs/AnimationUpdater.h"

namespace orl {

struct EmitterConfig {
    static constexpr int kMaxParticles = 4096;

    int maxParticles = 60;
    double lifespan = 1, lifespanVariance = 0;
    double emitRate = 10;  // particles a second
    double speed = 100, speedVariance = 0;
    double angle = -90, angleVariance = 0;  // degrees; -90 is up
    double gravityX = 0, gravityY = 0;
    double startSize = 16, endSize = 16;
    Color startColor = Color::rgb(0xFFFFFF), endColor = Color::rgb(0xFFFFFF);
    double startAlpha = 1, endAlpha = 0;
    double sourceWidth = 0, sourceHeight = 0;
    double duration = -1;  // seconds of emission; negative: until stopped
    BlendMode blend = BlendMode::Normal;

    // Empty, with error set (naming source), when the XML is not an <emitter>.
    static std::optional<EmitterConfig> parse(std::string_view xml, const std::string& source, std::string* error);
};

class ParticleEmitter : public Node, public Animation {
public:
    ParticleEmitter(EmitterConfig config, TextureRegion texture, Handle<AnimationUpdater> updater);
    ~ParticleEmitter() override;

    // Emits for the configured duration (or until stopped); playing starts now.
    void start();
    // Ends emission; the live particles finish their lives unless cleared.
    void stop(bool clear = false);
    bool isPlaying() const { return emitting_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const EmitterConfig& config() const { return config_; }

    // Moves the particles on by seconds.
    void advance(double seconds);

    void advanceFrame() override;
    Node& animatedNode() override { return *this; }
    Rect contentBounds() const override;

protected:
    void drawSelf(Renderer& r, const Matrix& world, float alpha, BlendMode blend) override;

private:
    struct Particle {
        double x, y, vx, vy, age, life;
    };
    void emitOne();
    void registerWhilePlaying();

    EmitterConfig config_;
    TextureRegion texture_;
    Handle<AnimationUpdater> updater_;
    std::vector<Particle> particles_;
    bool emitting_ = false;
    double emitted_ = 0;  // time since emission began
    double owed_ = 0;     // fraction of a particle due
};

}  // namespace orl
