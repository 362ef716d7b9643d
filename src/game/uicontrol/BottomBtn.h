#pragma once
// The bar of five buttons along the bottom that switches between the main
// sections: mode hub, guild, expedition, partners and tavern. It marks the open
// section, finishes the tutorial step that points at the tapped button, and asks
// the game root to open the section.

#include <array>

#include "platform/display/Node.h"

namespace orl::game {

class MyButton;

class BottomBtn : public Node {
public:
    // Marked sections.
    static constexpr int kExpedition = 0;
    static constexpr int kPartners = 1;
    static constexpr int kModeHub = 2;
    static constexpr int kTavern = 3;
    static constexpr int kGuild = 4;
    static constexpr double kTop = 1156;

    BottomBtn();
    void reSetWin(int section);
    int marked() const { return marked_; }

private:
    void tapModeHub();
    void tapGuild();
    void tapExpedition();
    void tapPartners();
    void tapTavern();
    static void finishStep(int step);
    void redraw();

    std::array<MyButton*, 5> buttons_{};  // by marked-section index
    int marked_ = kExpedition;
};

}  // namespace orl::game
