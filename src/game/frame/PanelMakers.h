#pragma once
// How the game root builds the screen of each panel.

#include <memory>
#include <string>

namespace orl {
class Node;
}

namespace orl::game::PanelMakers {

// The arguments of the strengthening screen (panel 16).
struct QianghuaArgs {
    std::string partnerId;
    bool qianghua = true;
    int entry = 0;
};

// A feature panel that is built anew on each entry (1, 2, 4, 6 to 23 but 5).
std::unique_ptr<Node> makeFeature(int panel, const QianghuaArgs& args = {});
// The main screen, kept between entries: built once, then reset.
std::unique_ptr<Node> makeMainPanel();
void resetMainPanel(Node& panel);
// The playback of a server battle, kept like the main screen.
std::unique_ptr<Node> makeSocketBattleWin(int sceneType);
void resetSocketBattleWin(Node& panel);
// The prologue battle of a new player.
std::unique_ptr<Node> makeBattlewin(int sceneType);
// The tutorial overlay; null while there is none to show.
std::unique_ptr<Node> makeGuideWin();

}  // namespace orl::game::PanelMakers
