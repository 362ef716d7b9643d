#pragma once
// The tavern (panel 2): four draws for gold, medals and diamonds, paid locally
// and sent to the server, whose partners the staged reveal then shows; a pulsing
// pedestal, the title bar and the way to the hero-stone exchange.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/display/Node.h"
#include "uicontrol/ReplyRetry.h"

namespace orl {
class ColorRect;
class Image;
class TextField;
}  // namespace orl

namespace orl::game {

class FunctionNomaTop;
class MyButton;
class ZhaomuResultPanel;

class ZhaomuPanel : public Node {
public:
    // The draws, left to right.
    enum Draw { GOLD_ONE = 0, MEDAL_TEN, DIAMOND_ONE, DIAMOND_TEN };
    static constexpr int kDiamondOne = 100, kDiamondTen = 900;

    ZhaomuPanel();

    void resetPanel();
    // Starts a draw as its button does.
    void draw(int kind);

    // The gold single cost as shown: above a million in units of ten thousand.
    static std::string coinText(std::int64_t cost);

    MyButton& drawButton(int kind) const { return *buttons_[static_cast<std::size_t>(kind)]; }
    const TextField& costText(int kind) const { return *costs_[static_cast<std::size_t>(kind)]; }
    ZhaomuResultPanel* result() const;
    const Image& pedestal() const { return *pedestal_; }
    FunctionNomaTop& top() const { return *top_; }
    Node* card() const { return card_.get(); }
    const std::vector<std::string>& partnerArray() const { return partnerArray_; }

protected:
    void onDispose() override;

private:
    void enterDone();
    void fillCosts();
    void drawDone(const std::string& packed);
    void refund();
    void pulse();
    void showRoleInfo(int templateId);
    void showWhite(std::vector<std::function<void()>> reveals);
    void fadeIn();
    void whiteStep();

    FunctionNomaTop* top_ = nullptr;
    std::array<MyButton*, 4> buttons_{};
    std::array<TextField*, 4> costs_{};
    Image* pedestal_ = nullptr;
    ColorRect* white_ = nullptr;
    Handle<Node> result_;
    Handle<Node> card_;
    std::vector<std::string> partnerArray_;
    std::vector<std::function<void()>> whiteBackFun_;
    int addNum_ = 0;
    int addType_ = 0;
    int turn_ = 0;
    ReplyRetry retry_;
    bool built_ = false;
    bool pulsing_ = true;
    bool fading_ = false;
    bool whiteShowOver_ = false;
    bool whiteFading_ = false;
};

}  // namespace orl::game
