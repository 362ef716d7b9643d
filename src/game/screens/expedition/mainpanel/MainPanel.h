#pragma once
// The main screen, panel 0: the walking scene behind everything, the top bar, the
// power badge, two rows of function buttons with their badges and glows, the map
// chooser and its button, and the story and boss buttons of the current map. It
// shows the popups on entry, refreshes the player's summary every two minutes
// and announces what a fallen boss unlocked.

#include <array>
#include <string>
#include <vector>

#include "foundation/tools/ScreenHosts.h"
#include "platform/display/Node.h"

namespace orl {
class MovieClip;
class Timer;
}  // namespace orl

namespace orl::game {

class FireNumber;
class GuankaPanel;
class MyButton;
class TitlePanel;
class UIButton;
class WalkingPanel;

class MainPanel : public Node, public MainPanelHost {
public:
    static constexpr double kRefreshMs = 120000;
    static constexpr double kChooserLeft = 150;
    static constexpr double kRowScale = 0.95;
    static constexpr double kStoryScale = 0.98;

    // The tutorial steps resumed when the screen is built, and when it is shown again.
    static constexpr std::array<int, 6> kResumedAtBuild{0, 5, 8, 34, 61, 73};
    static constexpr std::array<int, 7> kResumedAtShow{0, 5, 8, 11, 34, 61, 73};

    MainPanel();

    // MainPanelHost
    void setDanmuArr(const std::vector<std::string>& texts, const std::vector<int>& colours,
                     const std::vector<int>& types) override;
    void addTalk() override;
    void resetPanel() override;
    void needReset() override { needReset_ = true; }
    void resetTitle() override;
    void updateGoldAndZuanshi() override;
    void qiandaoOver() override;
    void showGonggao() override;
    DanmuLayer* danmuLayer() override { return danmu_; }

    void closeGuankanPanel();
    void openGuankaPanel();
    // The chat window: the bubble opens it over the screen, its back button closes it.
    void openTalk();
    void closeTalk();
    // The chat pieces as the player services made them (a TalkingWin, a DanmuWin and a
    // Qipao); the window is null while closed, all three when no maker is registered.
    Node* talkingWin() const { return talking_.get(); }
    Node* danmuWin() const { return danmuNode_; }
    Node* qipao() const { return qipao_; }

    // The feature maps on which a mode opens, and the deploy cap by highest map.

    bool storyShown(int slot) const;
    bool chooserOpen() const { return chooserOpen_; }
    bool needsReset() const { return needReset_; }
    int juqing(int slot) const { return juqing_[static_cast<std::size_t>(slot)]; }
    TitlePanel& title() { return *title_; }
    WalkingPanel& walking() { return *walking_; }
    GuankaPanel& chooser() { return *chooser_; }
    FireNumber& power() { return *power_; }
    Node& overlays() { return *overlays_; }
    bool refreshRunning() const;

    // The indicators as last applied.
    bool signInGlow() const;
    bool badgeShown(const std::string& button) const;
    bool chooserGlows() const { return chooserGlow_; }

private:
    void buildButtons();
    void evaluateStories();
    void readFlags();
    void applyIndicators();
    void setRowsShown(bool shown);
    void setChooserGlow();
    void storyTapped(int slot);
    void openBag();
    void lay(std::unique_ptr<Node> dialog);
    void checkOpenNew();
    void checkLvupPartner();
    void checkChongzhi();
    void refreshTick();
    void showAgain();
    void onScreenTouch(TouchEvent& e);
    void registerGuideChecks();

    Node* base_;
    Node* chatLayer_;
    Node* danmuNode_ = nullptr;
    DanmuLayer* danmu_ = nullptr;
    Node* qipao_ = nullptr;
    Handle<Node> talking_;
    Node* controls_;
    Node* overlays_;
    WalkingPanel* walking_;
    TitlePanel* title_;
    GuankaPanel* chooser_;
    FireNumber* power_;
    MyButton* recharge_ = nullptr;
    MyButton* events_ = nullptr;
    MyButton* signIn_ = nullptr;
    MyButton* firstRecharge_ = nullptr;
    MyButton* bag_ = nullptr;
    MyButton* mail_ = nullptr;
    MyButton* settings_ = nullptr;
    UIButton* chooserButton_ = nullptr;
    std::array<MyButton*, 3> stories_{};
    Node* signInGlow_ = nullptr;
    Node* firstRechargeGlow_ = nullptr;
    Node* bagBadge_ = nullptr;
    Node* mailBadge_ = nullptr;
    Node* eventsBadge_ = nullptr;
    std::array<int, 3> juqing_{};
    bool isFull_ = false, isUnread_ = false, signedToday_ = false;
    int isHuodong_ = 0;
    int firstRechargeState_ = 0;
    bool needReset_ = false;
    bool chooserOpen_ = false;
    bool chooserGlow_ = false;
    bool listeningToScreen_ = false;
    Timer* refresh_;
};

}  // namespace orl::game
