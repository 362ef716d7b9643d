#pragma once
// The resting-partner picker over the formation screen: every resting partner
// grouped by tier, the chosen one's details and a deploy button. Closing it
// rebuilds the formation from the player model.

#include <string>

#include "foundation/date/Partener.h"
#include "platform/display/Node.h"

namespace orl {
class TextField;
}

namespace orl::game {

class MyButton;
class PartnerGrid;

class AllXiuxiPartnerShow : public Node {
public:
    AllXiuxiPartnerShow();

    // The resting partners by tier, flash gold first, joined by ",".
    static std::string getXiuxiPartners();
    void showPartnerInfo(const Partener& partner);

    PartnerGrid& grid() { return *grid_; }
    MyButton& deployButton() { return *deploy_; }
    MyButton& closeButton() { return *close_; }
    const std::string& chosenId() const { return nowChooseId_; }
    const std::string& infoName() const;

private:
    void chuzhanPartner();
    void afterChuzhan();
    void closeThis();

    std::string nowChooseId_;
    int bid_ = 0;
    PartnerGrid* grid_;
    MyButton* deploy_;
    MyButton* close_;
    Node* box_;
    Handle<Node> figure_;
    TextField* name_;
    TextField* level_;
    TextField* skill_;
};

}  // namespace orl::game
