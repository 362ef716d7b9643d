#pragma once
// One button of the mode hub: the logo of its mode id, grey while the highest
// map reached is below the mode's unlock map, with a red dot when the server
// holds something for the player there. A press sinks the logo for four frames,
// then opens the mode's screen or tells after which map it opens.

#include "platform/display/Node.h"

namespace orl {
class Image;
}

namespace orl::game {

class YaosaiLogo;

class YaosaiFunctionButton : public Node {
public:
    static constexpr int kPressFrames = 4;
    static constexpr double kPressShrink = 4;  // points of width and height per frame
    static constexpr double kPressShift = 2;   // points right and down per frame

    // The map from which a mode id opens; 0 for an id the hub does not have.
    static int unlockMap(int modeId);
    // The notice of a locked mode.
    static std::string lockedNotice(int modeId);

    explicit YaosaiFunctionButton(int modeId, int hint = 0);
    // Looks at the lock again; the red dot keeps its state.
    void resetPanel();

    int buttonType() const { return buttonType_; }
    int mapneed() const { return mapneed_; }
    bool clickCan() const { return clickCan_; }
    bool dotShown() const;
    bool pressing() const { return pressFrame_ >= 0; }
    YaosaiLogo& logo() { return *logo_; }

private:
    void began();
    void pressStep();
    void open();

    int buttonType_;
    int mapneed_;
    int istishi_;
    bool clickCan_ = false;
    Node* inner_;
    YaosaiLogo* logo_;
    Image* dot_;
    int pressFrame_ = -1;
};

}  // namespace orl::game
