#pragma once
// The bag: one overlay for the whole run, laid over the main screen, the shop or
// the school screen, showing the server's items in its open cells (up to 30),
// with the item detail, the slot opening and the use of everything.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/tools/ScreenHosts.h"
#include "platform/display/Node.h"
#include "uicontrol/ReplyRetry.h"

namespace orl::game {

class GoodsImage;
class GoodsShowWin;
class MyButton;
class OpenShow;

class PackagePanel : public Node, public BagHost {
public:
    static constexpr int kPlaces = 30, kColumns = 5;
    static constexpr int kSuspectAbove = 25;

    explicit PackagePanel(std::function<void()> onBuilt);

    // Opens the one bag over a screen: built on first use, else asked again.
    static void openOver(Node& screen);

    void resetPanel();
    void updateWin();
    void showGoods(int goodsId, int slotIndex, int count) override;
    void showRoleGet();
    void closeThis();
    void opnePackage();
    void useallGoods();

    // Set while the bag is shown and filled; the school screen reads it.
    bool isOpened() const override;
    bool isShow = false;

    int cellCount() const { return static_cast<int>(cells_.size()); }
    GoodsImage& cell(int i) const { return *cells_[static_cast<std::size_t>(i)]; }
    int lockCount() const { return locks_->numChildren(); }
    MyButton& expandButton() const { return *expand_; }
    MyButton& useAllButton() const { return *useAll_; }
    MyButton& closeButton() const { return *close_; }
    GoodsShowWin& detail() const { return *detail_; }
    OpenShow& opener() const { return *opener_; }
    int oldNowOpen() const { return oldNowOpen_; }

private:
    void checkDate();
    static int opensNow();
    void sureUse();
    void updatePanel();
    bool shownNow() const;

    std::function<void()> onBuilt_;
    Node* cellLayer_ = nullptr;
    Node* locks_ = nullptr;
    MyButton* expand_ = nullptr;
    MyButton* useAll_ = nullptr;
    MyButton* close_ = nullptr;
    Node* expandLabel_ = nullptr;
    GoodsShowWin* detail_ = nullptr;
    OpenShow* opener_ = nullptr;
    std::vector<GoodsImage*> cells_;
    int oldNowOpen_ = 0;
    // A reply read short, or with an open count out of range, is asked again while
    // the count keeps changing.
    ReplyRetry retry_{{.shortWhen =
                           [this](bool cut) {
                               const int c = opensNow();
                               return (cut || c <= 0 || c > kSuspectAbove) && c != oldNowOpen_;
                           },
                       .onRepeat = [this] { oldNowOpen_ = opensNow(); }}};
    bool isOpened_ = false;
};

// The gained goods of the last use, split as the announcement takes them.
void announceGains();

}  // namespace orl::game
