#pragma once
// The frames of a movie clip as read from a pack's layout: which instance shows on
// each frame and where, the frame labels, the frame events and the looping.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/Geometry.h"

namespace orl {

struct ClipData {
    struct Instance {
        std::string object;  // the child object's name
        std::string kind;    // its kind key
    };
    struct Placement {
        int instance = 0;  // index into instances
        Matrix matrix;
        double alpha = 1;
        std::optional<Color> tint;
    };

    std::string name;  // the clip's name in its pack
    std::vector<Instance> instances;
    std::vector<std::vector<Placement>> frames;  // frames[0] is frame 1
    std::map<std::string, int, std::less<>> labels;
    std::map<int, std::string> events;
    bool loop = true;

    int totalFrames() const { return static_cast<int>(frames.size()); }
    // The last frame of the run that starts at a label: the frame before the next
    // label, or the clip's last frame.
    int segmentEnd(int labelFrame) const {
        int end = totalFrames();
        for (const auto& [name, frame] : labels)
            if (frame > labelFrame && frame - 1 < end) end = frame - 1;
        return end;
    }
};

}  // namespace orl
