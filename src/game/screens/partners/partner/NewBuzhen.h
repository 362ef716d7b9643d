#pragma once
// The formation screen: the deployed partners on a 7 × 5 grid in formation
// order, reordered by dragging, with the selected partner's details, a rest
// button, open slots that deploy through the picker, and a save.

#include <array>
#include <string>
#include <vector>

#include "platform/display/Node.h"

namespace orl {
class TextField;
}

namespace orl::game {

class ChuzhanPartner;
class MyButton;
class Partener;
class UIButton;
class YaoSaiTop;

class NewBuzhen : public Node {
public:
    static constexpr int kColumns = 7, kRows = 5, kSlots = kColumns * kRows;
    static constexpr double kPitchX = 100, kPitchY = 105, kLeft = 5, kTop = 38;

    NewBuzhen();

    void updateBuzhen();
    void DragPartner(ChuzhanPartner* slot) { dragedPartner_ = slot; }
    void showPartnerInfo(const Partener& partner);
    void otherUnChoose();
    void updateBattleString();
    void updateChuzhan();
    void showXiuxiAll();

    // What journeys and the tour read and press.
    const std::string& nowBattleString() const { return nowBattleString_; }
    const std::vector<ChuzhanPartner*>& deployed() const { return chuzhanPartnerArr_; }
    const std::vector<ChuzhanPartner*>& others() const { return otherArr_; }
    ChuzhanPartner* selection() const { return dragedPartner_; }
    Node& slotLayer() { return *slotLayer_; }
    MyButton& saveButton() { return *save_; }
    MyButton& backButton() { return *back_; }
    UIButton& restButton() { return *rest_; }
    const std::string& countText() const;
    const std::string& infoName() const;
    static Point slotCorner(int index);
    // The place in the order of n deployed partners that a slot dropped with its corner at (x, y) takes.
    static int dropTarget(double x, double y, int n);

private:
    void initRoles();
    void save();
    void afterSave();
    void backtomain();
    void closeThis();
    void xiuxiPartner();
    void refreshStats();

    std::string nowBattleString_;
    std::vector<ChuzhanPartner*> chuzhanPartnerArr_;
    std::vector<ChuzhanPartner*> otherArr_;
    ChuzhanPartner* dragedPartner_ = nullptr;
    YaoSaiTop* top_;
    TextField* power_;
    TextField* count_;
    Node* info_;
    Node* frame_;
    Handle<Node> figure_;
    TextField* name_;
    TextField* level_;
    TextField* infoPower_;
    TextField* skillName_;
    TextField* skillInfo_;
    TextField* bondName_;
    TextField* bondInfo_;
    Node* hint_;
    UIButton* rest_;
    Node* grid_;
    Node* slotLayer_;
    std::array<TextField*, 4> stats_{};
    MyButton* save_;
    MyButton* back_;
    bool closed_ = false;
};

}  // namespace orl::game
