#pragma once
// The top bar of the mode hub, the partner list, the formation and the guild:
// the player's name, VIP level, gold and diamonds (refreshed every second), team
// power, deployed partners against the cap, and the recharge button.

#include "platform/display/Node.h"

namespace orl {
class Image;
class TextField;
}  // namespace orl

namespace orl::game {

class NumberShower;

class YaoSaiTop : public Node {
public:
    static constexpr double kRefreshMs = 1000;

    YaoSaiTop();
    void setData();
    void resetPanel() { setData(); }
    void hideDi();

    const std::string& goldText() const;
    const std::string& diamondText() const;
    const std::string& powerText() const;
    const std::string& deployedText() const;
    int vipShown() const { return vipShown_; }

private:
    void refreshCurrencies();
    void showVip();

    TextField* name_;
    TextField* gold_;
    TextField* diamonds_;
    TextField* power_;
    TextField* deployed_;
    Image* powerIcon_;
    Image* deployedIcon_;
    NumberShower* vip_;
    int vipShown_ = 0;
};

}  // namespace orl::game
