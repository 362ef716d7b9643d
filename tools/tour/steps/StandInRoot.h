#pragma once
// The game root as far as a tour step's screens ask it: a notice closes at once,
// the start-up steps and loading covers do nothing, and the shown panel and the
// tutorial's host are what the step sets. Steps that open screens through the
// root's loading calls override those.

#include <functional>
#include <string>

#include "foundation/tools/MainWin.h"
#include "platform/display/Node.h"

namespace tour {

class StandInRoot : public orl::Node, public orl::game::MainWin {
public:
    int panel = 0;
    orl::game::GuideHost* guide = nullptr;

    void showTishi(const std::string&, std::function<void()> onClose) override {
        if (onClose) onClose();
    }
    void showSocketWait() override {}
    void stopSocketWait() override {}
    void setTishiBar(const std::string&, bool) override {}
    void reStart() override {}
    int nowPanel() const override { return panel; }
    bool isLoading() const override { return false; }
    void afterLogin() override {}
    void startGame() override {}
    void failload() override {}
    void initOver(bool) override {}
    void closeBottomBtn() override {}
    void showBottomBtn() override {}
    orl::game::GuideHost* guidewin() override { return guide; }
    void initAssets() override {}
    void LoadingPartnerAssets() override {}
    void LoadingZhaomuAssets() override {}
    void LoadingBaozangAssets() override {}
    void LoadingBattleAssets(int) override {}
};

}  // namespace tour
