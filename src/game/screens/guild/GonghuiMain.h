#pragma once
// The guild screen: the guild's title band over the shared top bar, four tab
// cards, the panel of the chosen tab and, above all of it, the overlay layer that
// receives the tabs' popups. It opens on the player's own guild, or on the guild
// list for a player without one.

#include <array>
#include <memory>
#include <string>

#include "platform/display/Node.h"

namespace orl {
class Image;
class TextField;
}  // namespace orl

namespace orl::game {

class BasicPanel;
class ChooseCard;
class GonghuiNumber;
class YaoSaiTop;

class GonghuiMain : public Node {
public:
    static constexpr double kCardsTop = 121;
    static constexpr double kTabTop = 177;
    static constexpr double kTabW = 720, kTabH = 930;

    GonghuiMain();
    // After a creation from the list: the own guild's tab, all four cards.
    void enterMyGonghui();

    bool isHaveBanghui() const { return isHaveBanghui_; }
    int nowTouchIndex() const { return nowTouchIndex_; }
    BasicPanel* midPanel() const { return midPanel_; }
    ChooseCard* card(int index) const;
    Node& overlay() { return *addSprite_; }
    bool built() const { return built_; }
    double expShown() const;
    std::string titleText(int item) const;
    void titleTouched(int index);

private:
    void initInfo();
    void initGonghuiInfo();
    void build();
    void setTitle();
    void putPanel(std::unique_ptr<BasicPanel> panel);
    std::unique_ptr<BasicPanel> makeTab(int index, bool hasGuild);
    void onDispose() override;

    bool isHaveBanghui_ = false;
    bool built_ = false;
    int nowTouchIndex_ = 0;
    YaoSaiTop* top_ = nullptr;
    std::array<TextField*, 4> title_{};  // name, power, members, score
    Image* crest_ = nullptr;
    Node* expMask_ = nullptr;
    Image* expBar_ = nullptr;
    Image* lv_ = nullptr;
    GonghuiNumber* lvDigits_ = nullptr;
    Node* tabArea_ = nullptr;
    BasicPanel* midPanel_ = nullptr;
    std::array<ChooseCard*, 4> chooseCards_{};
    Node* addSprite_ = nullptr;
};

}  // namespace orl::game
