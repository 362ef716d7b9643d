#pragma once
// The walking scene behind the main screen: up to five partners of the formation
// walk a column on the expedition backdrop while monsters come up the path, are
// struck at the hit line and fly off; every fifth strike sends a coin into the
// top bar. It is display only: it sends nothing and credits nothing.

#include <string>
#include <vector>

#include "foundation/tools/ScreenHosts.h"
#include "platform/display/Node.h"

namespace orl {
class MovieClip;
class Timer;
}  // namespace orl

namespace orl::game {

class Map;
class WalkingRole;
class WalkingMon;

class WalkingPanel : public Node, public WalkingHost {
public:
    static constexpr int kMaxWalkers = 5;
    static constexpr double kCentreX = 360;
    static constexpr double kWalkerOffset = 20;
    static constexpr double kFirstWalkerY = 640;
    static constexpr double kWalkerPitch = 100;
    static constexpr double kHitLine = 720;
    static constexpr double kMonsterStep = 2;
    static constexpr double kSpawnFirstMs = 1000;
    static constexpr double kSpawnMs = 3000;
    static constexpr double kMoveMs = 17;
    static constexpr double kSwapMs = 30000;
    static constexpr double kStartY = 1300;
    static constexpr int kCoinEvery = 5;
    static constexpr int kCoinFlightFrame = 15;
    static constexpr double kCoinTop = 100;
    static constexpr Point kCoinStep{2, -16};
    static constexpr Point kFlashAt{350, 620};
    static constexpr double kEffectScale = 2;

    WalkingPanel();

    void start() override;
    void update();
    void resetPanel();
    // Puts the backdrop back under the scene when a battle borrowed it; it stays
    // still until resetPanel.
    void reclaimBackdrop();

    Map& backdrop() { return *map_; }
    const std::vector<WalkingRole*>& walkers() const { return walkers_; }
    const std::vector<WalkingMon*>& monsters() const { return monsters_; }
    int hitCount() const { return hits_; }
    bool coinShown() const { return coinShown_; }
    bool coinFlying() const { return coinFlying_; }
    MovieClip* coin() const { return coin_; }
    Node* blade() const { return flash_; }
    double spawnPeriod() const;
    bool swapping() const;

private:
    void build();
    void chooseWalkers();
    void spawn();
    void moveTick();
    void swapTick();
    void strike(WalkingMon& mon);
    void addExps();
    void removeMon(WalkingMon& mon);

    Map* map_;
    Node* units_;
    Node* walkerLayer_;
    Node* monsterLayer_;
    Node* flash_;
    Node* sparks_;
    MovieClip* coin_ = nullptr;
    MovieClip* blade_ = nullptr;
    std::vector<std::string> formation_;
    std::vector<WalkingRole*> walkers_;
    std::vector<WalkingMon*> monsters_;
    int hits_ = 0;
    bool coinShown_ = false;
    bool coinFlying_ = false;
    Timer* spawn_;
    Timer* move_;
    Timer* swap_;
};

}  // namespace orl::game
