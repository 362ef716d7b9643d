#pragma once
// The map chooser: it slides over the main screen and shows the player's power
// and a draggable window of seven map cards starting at the current map. A tap on
// a reached map whose power the team exceeds moves the expedition there.

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "platform/display/Node.h"

namespace orl {
class Timer;
}

namespace orl::game {

struct MapXMLGeter;
class DragList;
class Nowmappanel;
class NumberShower;

class GuankaPanel : public Node {
public:
    static constexpr int kWindow = 7;
    static constexpr double kCardPitch = 175;
    static constexpr double kBandTop = 230;
    static constexpr double kBandHeight = 825;
    static constexpr double kShiftForward = -350;
    static constexpr double kOffsetMax = 175;
    static constexpr double kShiftedOffset = -175;
    static constexpr double kRefreshMs = 5000;
    static constexpr double kVeilAlpha = 0.75;
    // The cards stand in the middle of the parchment, between the frame's two gold lines.
    static constexpr double kCardX = 18;

    explicit GuankaPanel(std::function<void()> close);
    ~GuankaPanel() override;
    void initAssets();
    void showNowPage();
    void closeNowPage();
    void resetPanel();
    void updateMapFun();

    int firstMap() const { return first_; }
    int endMap() const { return first_ + kWindow; }
    double listOffset() const;
    const std::deque<Nowmappanel*>& cards() const { return cards_; }
    Nowmappanel* card(int map) const;
    bool open() const { return open_; }
    std::int64_t powerShown() const { return powerShown_; }
    // The last map a card can be built for: the last row of the power table.
    static int lastMap();

private:
    double boundOffset(double next) const;
    void afterMove();
    void dropRetired();
    void shiftForward();
    void shiftBack();
    void placeCards();
    void touchRule();
    void retire(Nowmappanel& card);
    Nowmappanel& makeCard(int map);
    void showPower();

    std::function<void()> close_;
    Node* header_;
    Node* band_;
    Node* list_;
    NumberShower* power_;
    std::deque<Nowmappanel*> cards_;
    std::vector<Handle<Node>> retired_;
    std::unique_ptr<DragList> drag_;
    int first_ = 1;
    bool open_ = false;
    std::int64_t powerShown_ = 0;
    Timer* refresh_;
    std::unique_ptr<MapXMLGeter> mapLoader_;
};

}  // namespace orl::game
