#pragma once
// The dismissal screen over the roster: the resting partners in a scrolling
// grid of five columns; up to ten are picked and given up together for hero
// stones, after a confirmation when one is purple or better.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/date/Partener.h"
#include "platform/display/Node.h"
#include "uicontrol/DragList.h"

namespace orl {
class TextField;
}

namespace orl::game {

class UIButton;
class XiuxiPartner;

class JieguWin : public Node {
public:
    static constexpr int kMaxSelected = 10;
    static constexpr int kColumns = 5;
    static constexpr double kPitchX = 128, kPitchY = 125;
    static constexpr double kWindowW = 650, kWindowH = 860;
    static constexpr int kConfirmFrom = 400;

    JieguWin();

    int getNowAdd() const { return static_cast<int>(selection_.size()); }
    bool havePartner(const std::string& partnerId) const;
    void addJieGupartner(const std::string& partnerId, const std::string& templateId);
    void DragPartner(XiuxiPartner* cell) { last_ = cell; }
    void showPartnerInfo(const Partener& partner);
    static std::string getXiuxiPartners();
    void updateXiuxi();

    // What journeys and the tour read and press.
    const std::vector<XiuxiPartner*>& cells() const { return cells_; }
    UIButton& dismissButton() { return *dismiss_; }
    UIButton& backButton() { return *back_; }
    bool infoShown() const;
    double offset() const;
    double contentHeight() const;
    void scrollTo(double y);

private:
    void jiegupartner();
    void sendJiegu();
    void jieguResult(const std::string& stones);
    void rebuildGrid();
    void backTomain();
    void hideInfo();

    std::vector<std::pair<std::string, int>> selection_;
    XiuxiPartner* last_ = nullptr;
    std::vector<XiuxiPartner*> cells_;
    Node* info_;
    Handle<Node> figure_;
    Node* frame_;
    TextField* skillLabel_;
    TextField* skillName_;
    TextField* skillInfo_;
    TextField* name_;
    Node* hint_;
    UIButton* dismiss_;
    UIButton* back_;
    Node* window_;
    Node* content_;
    std::unique_ptr<DragList> drag_;
    bool closed_ = false;
};

}  // namespace orl::game
