#pragma once
// The farm (panel 8): three fruit-tree plots of the own farm or of a visited
// one, the raid drawer, the raided-by list, rules and the way back to the hub.

#include <string>
#include <vector>

#include "platform/display/Node.h"
#include "uicontrol/ReplyRetry.h"

namespace orl {
class TextField;
class Image;
}  // namespace orl

namespace orl::game {

class FarmBg;
class MyButton;
class QiangduoWin;
class guoshiPlace;

class FarmMain : public Node {
public:
    FarmMain();

    // Asks again for the farm shown and draws its plots anew.
    void refreshFarm();
    void addZhongzhiPanel(int plot, guoshiPlace& place);
    // The drawer's visit: another player's farm, or the own one by the own id.
    void qiangduoed(bool isOther, const std::string& ownerName, const std::string& ownerId);
    void resetPanel();

    bool isOther() const { return isOther_; }
    const std::string& othername() const { return othername_; }
    const std::string& nowplayerid() const { return nowplayerid_; }
    guoshiPlace* plot(int number) const;
    const std::string& nameText() const;
    bool raidedByReacts() const { return raidedByReacts_; }

private:
    void sendEnter();
    void entered();
    void drawPlots();
    void openRaidedBy();
    void showOwnFarm();
    void back();
    void harvested(int kind, std::int64_t count);

    bool isOther_ = false;
    std::string othername_;
    std::string nowplayerid_;
    bool raidedByReacts_ = false;
    bool walletAsked_ = false;
    // A farm still short once the repeats are spent is not drawn.
    ReplyRetry retry_{{.goOnWhenSpent = false}};
    FarmBg* bg_;
    TextField* name_;
    MyButton* raidedBy_;
    Image* notice_;
    Node* plots_;
    Node* overlays_;
    QiangduoWin* drawer_ = nullptr;
    std::vector<guoshiPlace*> places_;
};

}  // namespace orl::game
