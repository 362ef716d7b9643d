#pragma once
// The events screen's one page, redrawn for each event: the recharge picture and
// its button for the two recharge events, or the description and the dragged
// list of reward tiers for the others.

#include <string>
#include <vector>

#include <memory>

#include "platform/display/Node.h"
#include "screens/services/activity/EventTiers.h"

namespace orl {
class Image;
class TextField;
}  // namespace orl

namespace orl::game {

class DragList;
class MyButton;
class PricePanel;

class Activety : public Node {
public:
    static constexpr double kRowPitch = 170;
    // The tier list shows through a 720 x 780 window and drags between 10 and
    // -170 x tiers + 720, so the last row's foot comes to rest 720 down the window.
    static constexpr double kListH = 780;
    static constexpr double kListTop = 10, kListFoot = 720;
    static constexpr int kFixedRows = 4;

    explicit Activety(int event);
    ~Activety() override;
    void setData(int event);

    int event() const { return event_; }
    int tierCount() const { return tiers_; }
    PricePanel& row(int i) { return *rows_[static_cast<std::size_t>(i)]; }
    int rowsBuilt() const { return static_cast<int>(rows_.size()); }
    int tierState(int i) const { return states_[static_cast<std::size_t>(i)]; }
    MyButton& rechargeButton() { return *button_; }
    double listOffset() const;
    Node& list() { return *list_; }
    const std::string& description() const;
    // The recharge dialog that this page opened last, while it is open.
    Node* lastRecharge() const { return recharge_.get(); }

protected:
    void onDispose() override;

private:
    void workStates();
    void buttonTapped();
    void appendClaimed(int index);

    int event_ = 0;
    int tiers_ = 0;
    std::vector<EventTiers::EventTierCode> codes_;
    std::vector<int> states_;
    std::vector<PricePanel*> rows_;
    Image* picture_;
    Node* banner_;
    TextField* info_;
    Node* listFrame_;
    Node* view_;
    Node* list_;
    MyButton* button_;
    Handle<Node> recharge_;
    std::unique_ptr<DragList> drag_;
};

}  // namespace orl::game
