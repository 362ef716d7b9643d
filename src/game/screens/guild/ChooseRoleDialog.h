#pragma once
// The guard partner choice: the partners of the formation in a grid, the
// details of the one touched, and the deploy button that makes it the guard.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "screens/guild/GuildArt.h"

namespace orl::game {

class DragList;
class MyButton;
class Partener;

class ChooseRoleDialog : public guild::GuildPopup {
public:
    static constexpr int kColumns = 7;
    static constexpr double kPitch = 75;
    static constexpr int kWindowCells = 63;

    explicit ChooseRoleDialog(std::function<void(int)> fun);
    ~ChooseRoleDialog() override;
    void showPartnerInfo(const Partener& partner);

    bool built() const { return built_; }
    // The partner cells (SmallPartner, as the partner screens make them).
    const std::vector<Node*>& cells() const { return partnerArr_; }
    const std::string& nowChooseId() const { return nowChooseId_; }
    MyButton& deployButton() { return *deploy_; }
    TextField& nameText() { return *name_; }
    TextField& levelText() { return *level_; }
    TextField& skillText() { return *skill_; }
    Node* shownClip() const;
    static std::uint32_t tierColour(int templateId);

private:
    void build();
    void noteUnder(int cells);
    void deploy();

    std::function<void(int)> changeCallBack_;
    bool built_ = false;
    std::string myXiuxis_;
    std::vector<Node*> partnerArr_;
    std::string nowChooseId_;
    int bid_ = 0;
    Node* grid_ = nullptr;
    Node* clip_ = nullptr;
    TextField* name_ = nullptr;
    TextField* level_ = nullptr;
    TextField* skill_ = nullptr;
    MyButton* deploy_ = nullptr;
    std::unique_ptr<DragList> drag_;
};

}  // namespace orl::game
