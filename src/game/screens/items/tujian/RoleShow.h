#pragma once
// One cell of the partner handbook: the template's figure in its tier frame when
// the player has owned it on this device, masked and still otherwise, with its
// name below.

#include <functional>

#include "platform/display/Node.h"

namespace orl::game {

class RoleShow : public Node {
public:
    static constexpr double kFrameSize = 108;

    RoleShow(int templateId, std::function<void(int)> onTap);

    int templateId() const { return templateId_; }
    bool owned() const { return owned_; }
    // The frame's picture: the tier frame when owned, the mask otherwise.
    const char* frameTexture() const { return frameTexture_; }
    // The collection list's colour key of a template (gold and flash gold apart).
    static int colourOf(int templateId);
    static bool ownedOnDevice(int templateId);

private:
    int templateId_;
    bool owned_;
    const char* frameTexture_ = "";
    bool pressed_ = false;
    std::function<void(int)> onTap_;
};

}  // namespace orl::game
