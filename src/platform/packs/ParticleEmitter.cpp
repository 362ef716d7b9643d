/*
 * Turns an <emitter> element into a bounded configuration and runs the particles it describes.
 * start() opens emission and enters the node with the updater; advanceFrame() then turns the frame
 * rate into seconds for advance(), which moves and ages the live particles, drops the expired and
 * emits new ones, in that order. Emission and live particles together decide isPlaying(), and
 * registerWhilePlaying() brings the updater into line with it. Drawing and bounds work out sizes
 * from age and change no state.
 */
#include "platform/packs/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Random.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "platform/io/Xml.h"

namespace orl {

namespace {
constexpr double kDegrees = M_PI / 180.0;
// At this rate a step of 1/60 second owes about 167 particles, which bounds the emission loop in
// advance().
constexpr double kMaxRate = 10000;
constexpr double kMaxSeconds = 3600;
constexpr double kMaxValue = 1e6;

// A missing or non-finite value gives the fallback as it is, unclamped; a finite one is pulled
// into lo..hi, so a startAlpha of 2 becomes 1.
double attr(const XmlNode& n, const char* name, double fallback, double lo = -kMaxValue, double hi = kMaxValue) {
    const pugi::xml_attribute a = n.attribute(name);
    if (!a) return fallback;
    const double v = a.as_double(fallback);
    return std::isfinite(v) ? std::clamp(v, lo, hi) : fallback;
}

Color colorAttr(const XmlNode& n, const char* name, Color fallback) {
    const pugi::xml_attribute a = n.attribute(name);
    if (!a) return fallback;
    std::string s = a.as_string();
    if (text::startsWith(s, "0x") || text::startsWith(s, "0X")) s = s.substr(2);
    if (text::startsWith(s, "#")) s = s.substr(1);
    char* end = nullptr;
    const unsigned long v = std::strtoul(s.c_str(), &end, 16);
    // strtoul also reaches the end of an empty string, so emptiness needs its own test. Six digits
    // at most keep the value within 24 bits: "#FF8000" gives 0xFF8000, an eight-digit colour the
    // fallback.
    if (s.empty() || s.size() > 6 || *end != '\0') return fallback;
    return Color::rgb(static_cast<std::uint32_t>(v));
}

double lerp(double a, double b, double t) {
    return a + (b - a) * t;
}
}  // namespace

std::optional<EmitterConfig> EmitterConfig::parse(std::string_view xml, const std::string& source, std::string* error) {
    auto doc = XmlDocument::parse(xml, source, error);
    if (!doc) return std::nullopt;
    const XmlNode e = doc->root();
    if (std::string_view(e.name()) != "emitter") {
        if (error) *error = source + ": the configuration is not an <emitter>";
        return std::nullopt;
    }
    EmitterConfig c;
    // Clamped while still a double, so the cast cannot overflow; a fraction is cut off, 10.7 to
    // 10.
    c.maxParticles = static_cast<int>(attr(e, "maxParticles", c.maxParticles, 0, kMaxParticles));
    c.lifespan = attr(e, "lifespan", c.lifespan, 0, kMaxSeconds);
    c.lifespanVariance = attr(e, "lifespanVariance", 0, 0, kMaxSeconds);
    c.emitRate = attr(e, "emitRate", c.emitRate, 0, kMaxRate);
    c.speed = attr(e, "speed", c.speed);
    c.speedVariance = attr(e, "speedVariance", 0);
    c.angle = attr(e, "angle", c.angle);
    c.angleVariance = attr(e, "angleVariance", 0);
    c.gravityX = attr(e, "gravityX", 0);
    c.gravityY = attr(e, "gravityY", 0);
    c.startSize = attr(e, "startSize", c.startSize, 0);
    // Falls back to the startSize just read, not to the default, so it must come after it: a file
    // with startSize 32 alone keeps its particles at 32. endColor follows startColor in the same
    // way.
    c.endSize = attr(e, "endSize", c.startSize, 0);
    c.startColor = colorAttr(e, "startColor", c.startColor);
    c.endColor = colorAttr(e, "endColor", c.startColor);
    c.startAlpha = attr(e, "startAlpha", 1, 0, 1);
    c.endAlpha = attr(e, "endAlpha", 0, 0, 1);
    c.sourceWidth = attr(e, "sourceWidth", 0, 0);
    c.sourceHeight = attr(e, "sourceHeight", 0, 0);
    c.duration = attr(e, "duration", -1, -1, kMaxSeconds);
    const std::string blend = e.attribute("blend").as_string("normal");
    c.blend = blend == "add" ? BlendMode::Add : blend == "screen" ? BlendMode::Screen : BlendMode::Normal;
    return c;
}

ParticleEmitter::ParticleEmitter(EmitterConfig config, TextureRegion texture, Handle<AnimationUpdater> updater)
    : config_(config), texture_(std::move(texture)), updater_(std::move(updater)) {
    blendMode = config_.blend;
    touchable = false;
}

ParticleEmitter::~ParticleEmitter() {
    if (auto* u = updater_.get()) u->remove(*this);
}

void ParticleEmitter::start() {
    // Particles of an earlier run stay alive; the clock and the owed fraction begin again, so a
    // restart gets the full duration.
    emitting_ = true;
    emitted_ = 0;
    owed_ = 0;
    registerWhilePlaying();
}

void ParticleEmitter::stop(bool clear) {
    emitting_ = false;
    if (clear) particles_.clear();
    registerWhilePlaying();
}

void ParticleEmitter::registerWhilePlaying() {
    AnimationUpdater* u = updater_.get();
    if (!u) return;
    if (isPlaying())
        u->add(*this, life());
    else
        u->remove(*this);
}

void ParticleEmitter::advanceFrame() {
    if (auto* u = updater_.get()) advance(1.0 / u->framesPerSecond());
}

void ParticleEmitter::emitOne() {
    Random& rnd = Loop::current().random();
    // Spreads a value evenly around base: for base 100 and variance 20, a draw of 0 gives 80, 0.5
    // gives 100 and 0.75 gives 110.
    auto vary = [&](double base, double variance) { return base + variance * (rnd.unit() * 2 - 1); };
    const double angle = vary(config_.angle, config_.angleVariance) * kDegrees;
    const double speed = vary(config_.speed, config_.speedVariance);
    Particle p;
    p.x = vary(0, config_.sourceWidth / 2);
    p.y = vary(0, config_.sourceHeight / 2);
    p.vx = speed * std::cos(angle);
    p.vy = speed * std::sin(angle);
    p.age = 0;
    // The variance may exceed the lifespan, so a negative life is raised to 0; such a particle
    // goes at the next advance().
    p.life = std::max(0.0, vary(config_.lifespan, config_.lifespanVariance));
    particles_.push_back(p);
}

void ParticleEmitter::advance(double seconds) {
    for (Particle& p : particles_) {
        p.age += seconds;
        // Velocity changes before position, so gravity counts within the same step: from rest,
        // gravityY 100 over 0.1 s gives vy 10 and moves y by 1.
        p.vx += config_.gravityX * seconds;
        p.vy += config_.gravityY * seconds;
        p.x += p.vx * seconds;
        p.y += p.vy * seconds;
    }
    // Done before emission, so that the places of expired particles can be filled in this same
    // step.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
    if (emitting_) {
        emitted_ += seconds;
        owed_ += config_.emitRate * seconds;
        while (owed_ >= 1) {
            // The debt is paid even when there is no room; otherwise it would pile up and burst
            // out once particles expire. At rate 10 and 1/60 s a step adds 0.167, about one
            // particle every six steps.
            owed_ -= 1;
            if (static_cast<int>(particles_.size()) < config_.maxParticles) emitOne();
        }
        // Tested after emitting, so the step that reaches the duration still gives its share, even
        // with a duration of 0.
        if (config_.duration >= 0 && emitted_ >= config_.duration) emitting_ = false;
    }
    if (!isPlaying()) registerWhilePlaying();
}

Rect ParticleEmitter::contentBounds() const {
    Rect r;
    for (const Particle& p : particles_) {
        // A life of 0 would divide by zero, so it counts as the end of life, here and in
        // drawSelf().
        const double s = lerp(config_.startSize, config_.endSize, p.life > 0 ? p.age / p.life : 1);
        r = r.united({p.x - s / 2, p.y - s / 2, s, s});
    }
    return r;
}

void ParticleEmitter::drawSelf(Renderer& r, const Matrix& world, float alpha, BlendMode blend) {
    if (particles_.empty() || !texture_) return;
    std::vector<Quad> quads;
    quads.reserve(particles_.size());
    for (const Particle& p : particles_) {
        const double t = p.life > 0 ? std::clamp(p.age / p.life, 0.0, 1.0) : 1;
        const double s = lerp(config_.startSize, config_.endSize, t);
        const Color c{static_cast<float>(lerp(config_.startColor.r, config_.endColor.r, t)),
                      static_cast<float>(lerp(config_.startColor.g, config_.endColor.g, t)),
                      static_cast<float>(lerp(config_.startColor.b, config_.endColor.b, t)),
                      static_cast<float>(lerp(config_.startAlpha, config_.endAlpha, t))};
        Quad q;
        // The square is centred on the particle; one for which makeQuad() returns false is left
        // out of the batch.
        if (makeQuad(texture_, {p.x - s / 2, p.y - s / 2, s, s}, world, c, alpha, q)) quads.push_back(q);
    }
    r.drawQuads(texture_.texture.get(), quads, blend, true);
}

}  // namespace orl
