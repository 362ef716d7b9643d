#pragma once
// One of the 35 slots of the formation screen: a deployed partner that can be
// pressed and dragged, an open slot that opens the resting-partner picker, or a
// locked slot that names the chapter at which it opens.

#include <string>

#include "platform/display/Node.h"

namespace orl::game {

class ChuzhanPartner : public Node {
public:
    static constexpr double kSize = 90;
    static constexpr double kMoveThreshold = 10;
    static constexpr double kPressShift = 4;
    static constexpr int kGlideFrames = 10;

    ChuzhanPartner(const std::string& partnerId, bool isBattle, int place);

    int place() const { return placeIndex_; }
    void setPlace(int p) { placeIndex_ = p; }
    const std::string& myPartnerId() const { return partnerId_; }
    int myBasciId() const { return basciId_; }
    int DemoId() const { return demoId_; }
    double DownY() const { return 0; }
    bool isDraged() const { return isDrage_; }
    bool isBattleRole() const { return isBattle_; }
    bool moved() const { return moved_; }
    bool chosen() const { return mark_ != nullptr; }
    const std::string& pName() const { return pName_; }
    const std::string& colorstring() const { return colorString_; }
    bool gliding() const { return gliding_; }

    void choosed();
    void backtexture();
    // Starts a glide to that corner: a tenth of the distance a frame, exactly there on the eleventh.
    void glideTo(double x, double y);
    // The chapter at which slot index i opens.
    static int chapterOf(int index);

private:
    void touchedRole(TouchEvent& e);
    void glideStep();

    std::string partnerId_;
    bool isBattle_;
    int placeIndex_;
    int basciId_ = 0, demoId_ = 0;
    std::string pName_, colorString_;
    Node* markLayer_;
    Node* mark_ = nullptr;
    Point start_;
    bool isDrage_ = false, moved_ = false;
    double moveEndx_ = 0, moveEndy_ = 0, movePerx_ = 0, movePery_ = 0;
    int moveIndex_ = 0;
    bool gliding_ = false;
};

}  // namespace orl::game
