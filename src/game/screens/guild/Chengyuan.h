#pragma once
// The members tab: one row per member of the player's guild, and the chosen
// member's panel below with the actions the player's position allows.

#include <array>
#include <memory>
#include <vector>

#include "foundation/date/Records.h"
#include "screens/guild/BasicPanel.h"
#include "screens/guild/GuildArt.h"

namespace orl::game {

class MemberPanel;
class MyButton;

class ChengyuanBanner : public Node {
public:
    static constexpr double kH = 57;
    ChengyuanBanner(const ChengyuanData& record, std::function<void(const ChengyuanData&)> onTap);
    const ChengyuanData& record() const { return record_; }
    std::string columnText(int column) const;

private:
    ChengyuanData record_;
    std::array<TextField*, 5> columns_{};
    double beganY_ = 0;
};

class Chengyuan : public BasicPanel {
public:
    static constexpr double kHeader = 48, kWindow = 698, kPitch = 70;
    // The actions of the panel's buttons.
    enum Action { KICK = 0, LEAVE = 1, POSITION = 2, TRANSFER = 3 };

    explicit Chengyuan(Node& addSpr);
    void showMember(const ChengyuanData& member);

    bool built() const { return built_; }
    const std::vector<ChengyuanBanner*>& rows() const { return rows_; }
    Node& list() { return *list_; }
    MemberPanel& panel() { return *panel_; }
    // The label shown on a button, empty when hidden.
    std::string buttonLabel(int button) const;
    MyButton& button(int index) { return *buttons_[static_cast<std::size_t>(index)]; }

private:
    void build();
    void press(int button);
    const ChengyuanData* ownEntry() const;

    bool built_ = false;
    std::vector<ChengyuanBanner*> rows_;
    Node* list_ = nullptr;
    MemberPanel* panel_ = nullptr;
    std::array<MyButton*, 2> buttons_{};
    std::array<TextField*, 2> labels_{};
    std::array<int, 2> button1Tpye_{};
    std::unique_ptr<DragList> drag_;
};

}  // namespace orl::game
