#pragma once
// What the floors below the game root may ask of it: notices, the server-wait
// overlay, the shown panel, the steps of start-up and a restart. The root
// implements it; the registry holds a weak handle to it
// (Handle<MainWin> made from the root's life token).

#include <functional>
#include <string>
#include <vector>

namespace orl::game {

class GuideHost;

class MainWin {
public:
    virtual ~MainWin() = default;

    // A notice that closes itself after two seconds and then runs onClose.
    virtual void showTishi(const std::string& text, std::function<void()> onClose = {}) = 0;
    virtual void showSocketWait() = 0;
    virtual void stopSocketWait() = 0;
    // The scrolling one-line bar; with playerGain the text is shown in four pieces.
    virtual void setTishiBar(const std::string& text, bool playerGain) = 0;
    // Releases the screens and the facade and runs start-up again from the title.
    virtual void reStart() = 0;
    // The number of the full-screen panel shown (-1 none, 0 the main screen).
    virtual int nowPanel() const = 0;
    // The loading layer is up.
    virtual bool isLoading() const = 0;
    // Continues after the game login.
    virtual void afterLogin() = 0;
    // Leaves the title for the game once the player's state and map are in.
    virtual void startGame() = 0;
    // The prologue battle has closed: the role-creation screen opens.
    virtual void showCreate() {}
    // Puts the network-failure notice on the title's tip line and keeps it there.
    virtual void failload() = 0;
    // A screen is ready: hides the loading layer, with the bottom bar when showBottom.
    virtual void initOver(bool showBottom) = 0;
    virtual void closeBottomBtn() = 0;
    virtual void showBottomBtn() = 0;
    // Marks a section of the bottom bar as the open one (the bar's reSetWin).
    virtual void reSetBottomWin(int /*section*/) {}
    // The tutorial overlay while a tutorial runs, else null.
    virtual GuideHost* guidewin() = 0;

    // Panel switches of the bottom bar.
    virtual void initAssets() = 0;
    virtual void LoadingPartnerAssets() = 0;
    virtual void LoadingZhaomuAssets() = 0;
    virtual void LoadingBaozangAssets() = 0;
    // The events screen (panel 4), from the main screen's events and first-recharge buttons.
    virtual void LoadingHuodongAssets() {}
    virtual void LoadingBattleAssets(int sceneType) = 0;
    // The mode screens a battle returns to.
    virtual void LoadingShilianAssets() {}
    virtual void LoadingNongchangAssets() {}
    virtual void LoadingJingjiAssets() {}
    virtual void LoadingHeilongAssets() {}
    virtual void LoadingTiantiAssets() {}
    // The goods-received notice: one line a goods, and the diamonds and gold credited.
    virtual void showGoodsGet(const std::vector<std::string>& ids, const std::vector<std::string>& counts) {
        (void)ids, (void)counts;
    }
    // The guild screen, and the guild beast and shop screens its function buttons open.
    virtual void LoadingGonghuiAssets() {}
    virtual void LoadingShenshouAssets() {}
    virtual void LoadingGonghuishopAssets() {}
    // The other screens that the mode hub opens.
    virtual void LoadingXunbaoAssets() {}
    virtual void LoadingZhizunAssets() {}
    virtual void LoadingZhuanshengAssets() {}
    virtual void LoadingTujianAssets() {}
    virtual void LoadingShopAssets() {}
    virtual void LoadingBaoshiAssets() {}
    virtual void LoadingTuanduiAssets() {}
    // The strengthening screen: the partner ("" the first deployed one), strengthening
    // or break-through, and the entry code (1: its back button returns to the hub).
    virtual void LoadingQianghuaAssets(const std::string& partnerId, bool qianghua, int entry) {
        (void)partnerId, (void)qianghua, (void)entry;
    }
    // Puts the shared background back into the frame's background layer when that is empty.
    virtual void addBg() {}
    // The hero-stone exchange, from the tavern.
    virtual void LoadingDuihuanAssets() {}
};

}  // namespace orl::game
