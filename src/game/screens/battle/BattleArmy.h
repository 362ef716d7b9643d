#pragma once
// One side's army on a battle screen: its units in rows of seven, the motions
// that every unit of it makes at once (hit flash, knocks, dodge slide, victory
// jump) and the skill spotlight on one caster. The playback and the prologue
// armies differ only in how they fill the rows, the effect clips they play and
// the order of the spotlight's pieces; they derive from this.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Lifetime.h"
#include "platform/display/Node.h"

namespace orl {
class MovieClip;
class TextField;
class Timer;
}  // namespace orl

namespace orl::game {

class RoleMove;
class SpotlightHost;

class BattleArmy : public Node {
public:
    // Place: 1 the player's army at the bottom, 0 the enemy's at the top.
    static constexpr int TOP = 0;
    static constexpr int BOTTOM = 1;
    static constexpr int kRowLength = 7;
    static constexpr double kRowPitch = 80;
    static constexpr double kTopFrontRowY = 500;
    static constexpr int kSlideFrames = 10;
    static constexpr double kSlideStep = 5;
    static constexpr double kSlideReturnMs = 400;
    static constexpr double kSpotlightTickMs = 60;
    static constexpr int kHoldTicks = 12;
    static constexpr double kDarkPeak = 0.7;
    static constexpr double kDarkLow = 0.5;

    // The x of each column inside the army: the centre first, then outwards.
    static double columnX(int column);

    int place() const { return place_; }
    const std::vector<RoleMove*>& units() const { return units_; }
    // Where unit i stands inside the army.
    Point formationPlace(std::size_t i) const { return places_.at(i); }

    void beHit();
    void boomDameg();
    void cuncuiDameg();
    void misDamage();
    void showWin();
    bool spotlightRunning() const;

    // The spotlight's banner and name text (null once a released layer took them).
    Node* banner() const { return banner_.get(); }
    TextField* skillName() const { return nameText_.get(); }
    RoleMove* spotlightCopy() const;

protected:
    // Spotlight pieces in the order they are added to the layer, copy first.
    enum class Piece { Banner, Clip, Text };

    BattleArmy(int place, Handle<SpotlightHost> host);
    // Builds the units; row and column of unit i of n come from the subclass.
    void build(const std::vector<int>& ids, const std::function<std::pair<int, int>(int, int)>& rowAndColumn);
    // Starts the spotlight; false when no unit has that role id.
    bool startSpotlight(int casterId, Node& layer, const std::string& skillName, const std::vector<Piece>& order);
    // Plays two copies of a clip (twice and three times its size) until the first ends.
    void playEffect(const std::string& clipName, Point twiceAt, Point thriceAt, bool mirrored);

private:
    void spotlightTick();
    void endSpotlight();

    int place_;
    Handle<SpotlightHost> host_;
    std::vector<RoleMove*> units_;
    std::vector<Point> places_;
    void makePieces();
    // The banner and the name text live in the army, hidden, between spotlights.
    Handle<Node> banner_;
    Handle<TextField> nameText_;
    // Spotlight state.
    Handle<Node> layer_;
    RoleMove* caster_ = nullptr;
    Handle<Node> copy_;
    Handle<Node> startClip_;
    double scale_ = 1;
    int hold_ = 0;
    bool pulseDown_ = true;
    Timer* spotTimer_ = nullptr;
    // Dodge slide.
    int slid_ = 0;
    Subscription slide_;
    Timer* slideBack_ = nullptr;
};

}  // namespace orl::game
