#pragma once
// One owned partner as a roster row (portrait, name, level, power, growth,
// experience bar and a deploy or rest button) or, in info mode, as the head of
// the details popup. Its changing numbers are read again every second.

#include <string>
#include <vector>

#include "platform/display/Node.h"

namespace orl {
class Image;
class TextField;
class Timer;
}  // namespace orl

namespace orl::game {

class UIButton;

class PartnerPanel : public Node {
public:
    static constexpr double kWidth = 720, kHeight = 150;
    static constexpr double kRefreshMs = 1000;
    static constexpr double kTapDistance = 20;
    static constexpr int kSegments = 10;

    explicit PartnerPanel(const std::string& partnerId, bool infoMode = false);
    // The experience bar's percentage, 0 to 100: a level without experience counts as 0.
    static int expPercent(double exp, double levelExp);

    void updateExp();
    void updateExpBar();
    void stopUpdate();
    const std::string& partnerId() const { return partnerId_; }

    // What tests and the tutorial read.
    int fullSegments() const { return fullSegments_; }
    bool faintSegment() const { return faint_; }
    int litSlots() const { return lit_; }
    bool hintShown() const;
    const std::string& levelText() const;
    const std::string& powerText() const;
    const std::string& strengthenText() const;
    // The deploy button while resting, the rest button while deployed; null in info mode.
    UIButton* deployButton() const { return deploy_; }
    UIButton* restButton() const { return rest_; }
    Node& portrait() { return *portrait_; }

private:
    void tick();
    void drawSlots();
    void portraitTouch(TouchEvent& e);
    void deploy();
    void rest();
    // Tells the server and the screens of a deploy or a rest the model already holds.
    void sendLineup(bool deployed);

    std::string partnerId_;
    int templateId_ = 0;
    Node* portrait_;
    Image* hint_ = nullptr;
    TextField* level_;
    TextField* power_;
    TextField* strengthen_;
    Node* bar_;
    Node* slots_;
    UIButton* deploy_ = nullptr;
    UIButton* rest_ = nullptr;
    Timer* timer_;
    double touchStartY_ = 0;
    int fullSegments_ = 0, lit_ = 0;
    bool faint_ = false;
};

}  // namespace orl::game
