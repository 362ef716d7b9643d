/*
 * Reads a rig from XML and works out, for a given frame of its clip, the matrix and alpha that
 * place one slot. Parsing checks names and ranges once and throws BakeError on bad data; the
 * posing code relies on that. A pose is built outwards, from the slot's own motion through the
 * slots it follows to the hop of the whole body. Nothing is kept between frames, so poses can be
 * asked for in any order.
 */
#include "Rig.h"

#include <fmt/format.h>

#include <cmath>
#include <pugixml.hpp>
#include <sstream>

#include "Error.h"

namespace orl::bake {

namespace {

constexpr double kPi = 3.14159265358979323846;
// The hop: crouch, leave the ground, land, settle (fractions of the cheer).
constexpr double kCrouchAt = 0.10;
constexpr double kTakeOff = 0.18;
constexpr double kLandAt = 0.70;
constexpr double kSettleAt = 0.76;
constexpr double kSquashWidth = 0.06;
constexpr int kMaxFrames = 240;

double bump(double t, double centre) {
    double u = (t - centre) / kSquashWidth;
    return std::exp(-u * u);
}

// Null text counts as empty. Reading stops at the first thing that is not a number, so "0,0"
// yields one value and fails a count of two.
std::vector<double> numbers(const char* text, std::size_t count, const std::string& what) {
    std::istringstream in(text ? text : "");
    std::vector<double> out;
    for (double v; in >> v;) out.push_back(v);
    if (out.size() != count) throw BakeError(fmt::format("{}: needs {} numbers", what, count));
    return out;
}

}  // namespace

// The right-hand operand acts first: translate(10, 0) * scale(2, 2) sends x = 1 to 12, while the
// reverse order sends it to 22.
Affine Affine::operator*(const Affine& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

Affine Affine::rotate(double degrees) {
    double r = degrees * kPi / 180, cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
}

Rig Rig::parse(const std::string& xml, const std::string& sourceName) {
    pugi::xml_document doc;
    auto result = doc.load_buffer(xml.data(), xml.size());
    if (!result) {
        throw BakeError(fmt::format("{}: bad XML at byte {}: {}", sourceName, result.offset, result.description()));
    }
    auto root = doc.child("rig");
    if (!root) throw BakeError(sourceName + ": the root element must be <rig>");
    Rig rig;
    rig.name_ = root.attribute("name").as_string();
    if (rig.name_.empty()) throw BakeError(sourceName + ": <rig> needs a name");
    rig.scale_ = root.attribute("scale").as_double(1);
    auto box = numbers(root.attribute("box").value(), 4, sourceName + ": box");
    rig.box_ = {box[0], box[1], box[2], box[3]};
    if (rig.scale_ <= 0 || rig.box_.w <= 0 || rig.box_.h <= 0) throw BakeError(sourceName + ": bad scale or box");

    auto clip = root.child("clip");
    rig.frames_ = clip.attribute("frames").as_int(0);
    if (rig.frames_ < 1 || rig.frames_ > kMaxFrames) throw BakeError(sourceName + ": <clip frames> out of range");
    rig.loop_ = clip.attribute("loop").as_bool(true);
    for (auto label : clip.children("label")) {
        int frame = label.attribute("frame").as_int(0);
        if (frame < 1 || frame > rig.frames_) throw BakeError(sourceName + ": a label lies outside the clip");
        rig.labels_[label.attribute("name").as_string()] = frame;
    }
    // An absent element leaves the range at 0 to 0, which no frame matches because frames start at
    // 1, so that motion stays off. A missing attribute reads as 0 and is rejected.
    auto range = [&](pugi::xml_node n, int& from, int& to) {
        if (!n) return;
        from = n.attribute("from").as_int(0);
        to = n.attribute("to").as_int(0);
        if (from < 1 || to < from || to > rig.frames_) throw BakeError(sourceName + ": <" + n.name() + "> range");
    };
    range(clip.child("idle"), rig.idleFrom_, rig.idleTo_);
    range(clip.child("hop"), rig.hopFrom_, rig.hopTo_);
    rig.hopHeight_ = clip.child("hop").attribute("height").as_double(0);
    rig.hopSquash_ = clip.child("hop").attribute("squash").as_double(0);

    for (auto s : root.children("slot")) {
        Slot slot;
        slot.name = s.attribute("name").as_string();
        if (slot.name.empty() || rig.slot(slot.name)) {
            throw BakeError(sourceName + ": slots need unique names ('" + slot.name + "')");
        }
        auto anchor = numbers(s.attribute("anchor").as_string("0 0"), 2, sourceName + ": anchor of " + slot.name);
        slot.anchorX = anchor[0];
        slot.anchorY = anchor[1];
        slot.follow = s.attribute("follow").as_string();
        // Only slots already read can be found here, so a slot cannot follow itself or a later
        // one. That rules out cycles, and the walk in pose() needs this to end.
        if (!slot.follow.empty() && !rig.slot(slot.follow)) {
            throw BakeError(sourceName + ": slot " + slot.name + " follows '" + slot.follow +
                            "', which is not a slot before it");
        }
        auto& m = slot.motion;
        m.bob = s.attribute("bob").as_double(0);
        m.breathe = s.attribute("breathe").as_double(0);
        m.sway = s.attribute("sway").as_double(0);
        m.swayPhase = s.attribute("swayPhase").as_double(0);
        m.pulse = s.attribute("pulse").as_double(0);
        m.hopRaise = s.attribute("hopRaise").as_double(0);
        m.hopTurn = s.attribute("hopTurn").as_double(0);
        rig.slots_.push_back(std::move(slot));
    }
    if (rig.slots_.empty()) throw BakeError(sourceName + ": a rig needs slots");
    return rig;
}

const Slot* Rig::slot(const std::string& name) const {
    for (const auto& s : slots_) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

Pose Rig::ownPose(const Slot& slot, int frame) const {
    const auto& m = slot.motion;
    double breath = 0, cycle = 0, raise = 0, turn = 0;
    if (frame >= idleFrom_ && frame <= idleTo_ && idleTo_ > 0) {
        // Dividing by the number of frames leaves the last one a step short of the full cycle, so
        // a repeating idle does not show one pose twice. For idle 1 to 40, frame 21 gives cycle
        // 0.5 and breath 1, the deepest point.
        cycle = double(frame - idleFrom_) / (idleTo_ - idleFrom_ + 1);
        breath = (1 - std::cos(2 * kPi * cycle)) / 2;
    } else if (frame >= hopFrom_ && frame <= hopTo_ && hopTo_ > hopFrom_) {
        // Arms rise and fall back exactly to rest on the last frame of the cheer.
        double u = double(frame - hopFrom_) / (hopTo_ - hopFrom_);
        double s = std::sin(kPi * u);
        raise = m.hopRaise * s * s;
        turn = m.hopTurn * s * s;
    }
    // Outside idle the cycle is 0, so a slot with a swayPhase holds the tilt of the first idle
    // frame.
    double sway = m.sway * std::sin(2 * kPi * (cycle + m.swayPhase));
    double sy = 1 + m.breathe * breath + m.pulse * 0.3 * breath;
    double sx = 1 - m.breathe * 0.3 * breath + m.pulse * 0.3 * breath;
    // Works from right to left: the anchor moves to the origin, the drawing is scaled and turned
    // there, and the anchor moves back, shifted by bob and raise. y grows downwards, so raise is
    // subtracted.
    Affine local = Affine::translate(slot.anchorX, slot.anchorY + m.bob * breath - raise) *
                   Affine::rotate(sway + turn) * Affine::scale(sx, sy) *
                   Affine::translate(-slot.anchorX, -slot.anchorY);
    return {local, 1 - m.pulse * breath};
}

Affine Rig::bodyMotion(int frame) const {
    if (frame < hopFrom_ || frame > hopTo_ || hopTo_ <= hopFrom_) return {};
    double t = double(frame - hopFrom_) / (hopTo_ - hopFrom_ + 1);
    // Between 0.18 and 0.70 the jump follows half a sine. At t = 0.44 it is 1: full height,
    // stretched by half of hopSquash_.
    double jump = t > kTakeOff && t < kLandAt ? std::sin(kPi * (t - kTakeOff) / (kLandAt - kTakeOff)) : 0;
    double squash = hopSquash_ * (bump(t, kCrouchAt) + bump(t, kSettleAt));
    double stretch = hopSquash_ * 0.5 * jump;
    // Squash and stretch about the feet, which stay the origin.
    return Affine::translate(0, -hopHeight_ * jump) * Affine::scale(1 + squash - stretch, 1 - squash + stretch);
}

Pose Rig::pose(const Slot& slot, int frame) const {
    Pose own = ownPose(slot, frame);
    Affine chain = own.matrix;
    double alpha = own.alpha;
    // The matrix of a followed slot goes on the left, so it moves the result of all that came
    // before. Alpha is not passed on: a follower of a pulsing slot keeps its own.
    for (const Slot* s = slot.follow.empty() ? nullptr : this->slot(slot.follow); s;
         s = s->follow.empty() ? nullptr : this->slot(s->follow)) {
        Pose p = ownPose(*s, frame);
        chain = p.matrix * chain;
    }
    return {bodyMotion(frame) * chain, alpha};
}

}  // namespace orl::bake
