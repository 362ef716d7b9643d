#pragma once
// The card of a partner template: its tier frame, animation, name, lowest base
// power, skill, bond and introduction, from the tables alone. It closes itself.

#include "platform/display/Node.h"

namespace orl::game {

class UIButton;

class BsicRoleShow : public Node {
public:
    static constexpr double kWidth = 570, kHeight = 720;

    explicit BsicRoleShow(int templateId);

    UIButton& closeButton() { return *close_; }
    const std::string& nameText() const { return name_; }
    const std::string& jobText() const { return job_; }
    const std::string& frameTexture() const { return frame_; }
    const std::string& bondName() const { return bond_; }
    int nameColour() const { return colour_; }

private:
    void section(double y, const std::string& title, const std::string& nameLine, const std::string& text);
    void close();

    UIButton* close_;
    std::string name_, job_, frame_, bond_;
    int colour_ = 0;
};

}  // namespace orl::game
