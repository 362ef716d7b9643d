#pragma once
// The layer of bullet comments over the main screen: a pool of world-chat lines,
// at most one new comment a second drawn at random from the lines not yet shown,
// each flying right to left while the main screen is the shown panel.

#include <set>
#include <string>
#include <vector>

#include "foundation/tools/ChatPieces.h"
#include "platform/display/Node.h"

namespace orl {
class Timer;
}

namespace orl::game {

class DanmuBar;

class DanmuWin : public Node, public DanmuLayer {
public:
    static constexpr double kAddMs = 1000;
    static constexpr double kStep = 3;
    static constexpr int kTopMin = 170, kTopMax = 970;
    static constexpr double kMinGap = 50;

    DanmuWin();

    void setTakingArr(const std::vector<std::string>& texts, const std::vector<int>& colours,
                      const std::vector<int>& types) override;
    void setDanmuState() override;
    bool isopen() const override { return open_; }

    // One tick of the add timer, and one frame of movement.
    void addTick();
    void moveStep();
    int poolSize() const { return static_cast<int>(texts_.size()); }
    int commentCount() const { return static_cast<int>(bars_.size()); }
    const DanmuBar& comment(int i) const { return *bars_[static_cast<std::size_t>(i)]; }
    bool shown(int index) const { return shown_.count(index) != 0; }

protected:
    void onDispose() override;

private:
    bool mainShown() const;

    std::vector<std::string> texts_;
    std::vector<int> colours_, types_;
    std::set<int> shown_;
    std::vector<DanmuBar*> bars_;
    double lastTop_ = 0;
    bool open_ = true;
    Timer* timer_;
};

}  // namespace orl::game
