#pragma once
// The results of a draw laid over the tavern: a dim layer and one card for each
// partner drawn, placed one every 100 ms, five to a row. When every card has
// reached its second stage, the tavern's white flash reveals them all together.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Node.h"

namespace orl {
class Timer;
}

namespace orl::game {

class PartnerBaidi;
class ZhaomuRole;

class ZhaomuResultPanel : public Node {
public:
    using Tap = std::function<void(int)>;
    using Flash = std::function<void(std::vector<std::function<void()>>)>;
    static constexpr double kPlaceMs = 100;

    ZhaomuResultPanel(const std::vector<std::string>& ids, const Tap& touchFun, Flash showWhite);
    ~ZhaomuResultPanel() override;

    void show();

    int placed() const;
    ZhaomuRole& card(int i) const { return *showArr_[static_cast<std::size_t>(i)]; }
    int cardCount() const { return static_cast<int>(showArr_.size()); }
    bool dimShown() const;
    const Node& cards() const { return *showSprite_; }

protected:
    void onDispose() override;

private:
    void tick();
    void place(int i);
    void allWhiteShow(std::function<void()> reveal);

    Flash showWhite_;
    PartnerBaidi* mengban_ = nullptr;
    Node* showSprite_ = nullptr;
    Node* effects_ = nullptr;  // the cards' light, beneath every card
    std::vector<ZhaomuRole*> showArr_;
    std::vector<std::unique_ptr<ZhaomuRole>> waiting_;
    std::vector<std::function<void()>> funArr_;
    Timer* showTimer_ = nullptr;
    int showTimeIndex_ = 0;
    int callIndex_ = 0;
};

}  // namespace orl::game
