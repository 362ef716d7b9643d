#pragma once
// A game root for a run without the frame, such as the headless tour and the
// tests: a notice closes at once and is kept in notices, the start-up steps and
// loading covers do nothing, and the shown panel and the tutorial's host are what
// the run sets. A run that opens screens through the root's loading calls, or
// wants to see what was asked of it, overrides those.

#include <functional>
#include <string>
#include <vector>

#include "foundation/tools/MainWin.h"
#include "platform/display/Node.h"

namespace orl::game {

class StandInRoot : public Node, public MainWin {
public:
    int panel = 0;
    GuideHost* guide = nullptr;
    std::vector<std::string> notices;

    void showTishi(const std::string& text, std::function<void()> onClose) override {
        notices.push_back(text);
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
    GuideHost* guidewin() override { return guide; }
    void initAssets() override {}
    void LoadingPartnerAssets() override {}
    void LoadingZhaomuAssets() override {}
    void LoadingBaozangAssets() override {}
    void LoadingBattleAssets(int) override {}
};

}  // namespace orl::game
