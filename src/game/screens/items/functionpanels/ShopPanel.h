#pragma once
// The shop (panel 9): six wares that the server offers, five for diamonds and the
// last for gold, a countdown to the next offer, a paid replacement, and the ways
// to the bag and the recharge dialog.

#include <functional>
#include <string>
#include <vector>

#include "foundation/tools/ScreenHosts.h"
#include "platform/display/Node.h"
#include "uicontrol/ReplyRetry.h"

namespace orl {
class TextField;
class Timer;
}  // namespace orl

namespace orl::game {

class Goodsinfowin;
class MyButton;
class ShopBg;
class ShopGoodsShow;

class ShopPanel : public Node, public CounterHost {
public:
    static constexpr int kWares = 6;
    static constexpr const char* kSaleKinds = "1,1,1,1,1,0";

    ShopPanel();

    void checkDates();
    void refreshGoods();
    void resetTitle();
    void resetPanel();
    void showSureBuy(const std::string& text, std::function<void()> onConfirm);
    void redrawCounters() override { resetTitle(); }
    // One countdown tick, as the timer runs it.
    void countDown();

    // "刷新时间:" and H:MM:SS; below zero the time shows 0:00:00.
    static std::string timeText(int seconds);

    int leftTime() const { return leftTime_; }
    ShopGoodsShow& card(int i) const { return *cards_[static_cast<std::size_t>(i)]; }
    const TextField& countdown() const { return *countdown_; }
    MyButton& freshButton() const { return *fresh_; }
    MyButton& rechargeButton() const { return *recharge_; }
    MyButton& bagButton() const { return *bag_; }
    Goodsinfowin& info() const { return *info_; }
    Node* sureBuy() const { return confirm_.get(); }
    int builds() const { return builds_; }

protected:
    void onDispose() override;

private:
    void build();
    void paidRefresh();

    Node* content_ = nullptr;
    Goodsinfowin* info_ = nullptr;
    ShopBg* bg_ = nullptr;
    TextField* countdown_ = nullptr;
    MyButton* fresh_ = nullptr;
    MyButton* recharge_ = nullptr;
    MyButton* bag_ = nullptr;
    std::vector<ShopGoodsShow*> cards_;
    std::vector<std::string> ids_, prices_, counts_, discounts_, slots_, kinds_;
    Handle<Node> confirm_;
    Timer* timer_ = nullptr;
    int freshCost_ = 0;
    int leftTime_ = 0;
    ReplyRetry retry_;
    int builds_ = 0;
};

}  // namespace orl::game
