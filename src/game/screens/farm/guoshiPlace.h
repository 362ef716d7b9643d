#pragma once
// One fruit-tree plot of the farm: its tree, whether it is ripe, the growth
// countdown under it, and what a touch on it does on the own or a visited farm.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/display/Image.h"

namespace orl {
class TextField;
class Timer;
}  // namespace orl

namespace orl::game {

class PartnerBaidi;

class guoshiPlace : public Node {
public:
    // What the farm screen does for its plots.
    struct Farm {
        std::function<void()> refreshFarm;
        std::function<void(int plot, guoshiPlace& place)> addZhongzhiPanel;
        // The harvest was accepted: the farm credits and redraws its counters.
        std::function<void(int kind, std::int64_t count)> harvested;
    };

    guoshiPlace(int kind, std::int64_t plantedMs, std::int64_t serverMs, int plot, const std::string& count,
                bool isOther, std::string ownerId, std::string ownerName, Farm farm);

    // The server accepted a planting of this kind here.
    void zhongzhi(int kind);
    // The harvest was accepted: the plot is empty again.
    void emptied();

    int kind() const { return kind_; }
    bool ripe() const { return ripe_; }
    int countdown() const { return countdown_; }
    int plot() const { return plot_; }
    const std::string& picture() const { return picture_; }
    const std::string& countdownText() const;
    bool countdownShown() const;

private:
    void touched();
    void tick();
    void show();
    void harvest();
    void raid();

    int kind_;
    bool ripe_ = false;
    int countdown_ = 0;
    int plot_;
    std::string count_;
    bool isOther_;
    std::string ownerId_, ownerName_;
    Farm farm_;
    std::string picture_;
    Image* image_;
    PartnerBaidi* frame_;
    TextField* time_;
    Timer* timer_;
};

}  // namespace orl::game
