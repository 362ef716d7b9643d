#pragma once
// One resting partner of the dismissal grid: its animation in its tier frame
// with its power; a tap picks it or puts it back.

#include <string>

#include "platform/display/Node.h"

namespace orl {
class Image;
}

namespace orl::game {

class XiuxiPartner : public Node {
public:
    static constexpr double kCell = 105;

    explicit XiuxiPartner(const std::string& partnerId);

    const std::string& getPartnerid() const { return partnerId_; }
    int templateId() const { return templateId_; }
    int DemoId() const { return demoId_; }
    bool selectedLook() const { return selected_; }
    void choosed();
    void backtexture();
    // Starts a glide to that place: a tenth of the distance a frame, exactly there on the eleventh.
    void glideTo(double x, double y);

private:
    void touchCell(TouchEvent& e);
    void glideStep();

    std::string partnerId_;
    int templateId_ = 0, demoId_ = 0;
    Image* back_;
    Point start_;
    bool selected_ = false;
    double endX_ = 0, endY_ = 0, stepX_ = 0, stepY_ = 0;
    int frames_ = 0;
    bool gliding_ = false;
};

}  // namespace orl::game
