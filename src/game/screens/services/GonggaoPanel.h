#pragma once
// The announcement dialog: every entry of the announcement file fetched at
// start-up, a title and a body whose "#" pieces stand on lines of their own.

#include <string>

#include "platform/display/Node.h"

namespace orl::game {

class GonggaoPanel : public Node {
public:
    static constexpr double kFrameW = 660, kFrameH = 980;
    static constexpr double kPieceHeight = 36;

    GonggaoPanel();

    // A tab before each piece, a line break between two pieces.
    static std::string formatInfo(const std::string& info);
    // The body's box for a formatted body: width and height.
    struct BodyBox {
        double w, h;
    };
    static BodyBox bodyBox(const std::string& formatted);

    int entryCount() const { return entries_; }

private:
    int entries_ = 0;
};

}  // namespace orl::game
