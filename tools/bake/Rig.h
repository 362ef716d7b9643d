#pragma once
// A rig: the slots a unit is built from (back to front), where each slot hangs
// and how it moves, and the clip every unit of the rig plays. Motion is data:
// breathing, bobbing and swaying while idle, a hop with raised arms to cheer.

#include <array>
#include <map>
#include <string>
#include <vector>

#include "Svg.h"

namespace orl::bake {

// x' = a·x + c·y + tx, y' = b·x + d·y + ty
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Affine operator*(const Affine& o) const;  // this after o
    static Affine translate(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Affine scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Affine rotate(double degrees);
};

struct SlotMotion {
    double bob = 0;        // idle: rig units down at the deepest breath
    double breathe = 0;    // idle: stretch of the height about the anchor
    double sway = 0;       // idle: degrees either way
    double swayPhase = 0;  // idle: fraction of the cycle
    double pulse = 0;      // idle: fading and swelling (glows)
    double hopRaise = 0;   // cheer: rig units up at the top, beyond the hop itself
    double hopTurn = 0;    // cheer: degrees at the top
};

struct Slot {
    std::string name;
    double anchorX = 0, anchorY = 0;
    std::string follow;  // a slot further back whose motion this one shares
    SlotMotion motion;
};

struct Pose {
    Affine matrix;  // rig plane to rig plane
    double alpha = 1;
};

class Rig {
public:
    // Reads a rig file; errors name `sourceName`.
    static Rig parse(const std::string& xml, const std::string& sourceName);

    const std::string& name() const { return name_; }
    double scale() const { return scale_; }
    const Box& box() const { return box_; }
    int frames() const { return frames_; }
    bool loops() const { return loop_; }
    const std::map<std::string, int>& labels() const { return labels_; }
    const std::vector<Slot>& slots() const { return slots_; }
    const Slot* slot(const std::string& name) const;

    // Where a slot's drawing goes on a frame (1-based), in rig units.
    Pose pose(const Slot& slot, int frame) const;

private:
    Pose ownPose(const Slot& slot, int frame) const;
    Affine bodyMotion(int frame) const;

    std::string name_;
    double scale_ = 1;
    Box box_;
    int frames_ = 1;
    bool loop_ = true;
    std::map<std::string, int> labels_;
    int idleFrom_ = 0, idleTo_ = 0;
    int hopFrom_ = 0, hopTo_ = 0;
    double hopHeight_ = 0, hopSquash_ = 0;
    std::vector<Slot> slots_;
};

}  // namespace orl::bake
