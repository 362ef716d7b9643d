/*
 * Keeps a single bag that moves between screens instead of being built for each. openOver() reuses
 * the registered bag or builds one in a hidden home node, then lets the screen adopt it; closing
 * gives it back to that home. Each opening requests the contents, and the answer goes through
 * checkDate() to updateWin(), which rebuilds the whole grid from the model. The item detail and
 * the slot confirm are children that share isShow, so only one is opened at a time. After items
 * are used, the gains are announced before the grid is redrawn.
 */
#include "screens/items/functionpanels/PackagePanel.h"

#include "foundation/date/SocketData.h"
#include "foundation/tools/GameConst.h"
#include "foundation/tools/GuideSteps.h"
#include "foundation/tools/MainWin.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "protocol/socket/GameSocket.h"
#include "screens/items/ItemsKit.h"
#include "screens/items/functionpanels/GoodsShowWin.h"
#include "screens/items/functionpanels/OpenShow.h"
#include "screens/items/functionpanels/PackeageRoleShow.h"
#include "uicontrol/DialogFrame.h"
#include "uicontrol/GoodsImage.h"
#include "uicontrol/JieguSureWin.h"
#include "uicontrol/MyButton.h"
#include "uicontrol/PartnerBaidi.h"
#include "uicontrol/SharedTextures.h"
#include "uicontrol/TextStyle.h"

namespace orl::game {

namespace {
constexpr int kBagStep = 69;
constexpr double kDimAlpha = 0.75;
constexpr Rect kFrame{40, 190, 640, 920};
constexpr double kCloseOut = 8;
constexpr double kGridX = 69, kGridY = 290, kPitch = 118;
constexpr double kButtonsY = 1010;
constexpr double kExpandX = 130, kUseAllX = 410;
constexpr const char* kVipRefusal = "VIP等级到达1级就可以使用全部使用了";
constexpr const char* kUseAllQuestion = "是否一键使用背包所有物品?";

// labelOut is optional and receives the caption node, for a caller that needs to reach the text
// later.
MyButton& labelled(Node& parent, const char* label, std::function<void()> click, Node** labelOut = nullptr) {
    auto& b = parent.add<MyButton>("lingxingbtnup", std::move(click));
    auto& t = items::addText(b, 0, 0, b.width(), b.height(), label,
                             TextStyle(26, items::kCream).middle().centred().bold(), true);
    if (labelOut) *labelOut = &t;
    return b;
}

// Where the bag lives while no screen shows it.
Node* bagHome(Node& screen) {
    Stage* stage = screen.stage();
    // A screen that is not on the stage has no root to hold the home, so no bag can be built from
    // it.
    if (!stage) return nullptr;
    Node& root = stage->root();
    // The home is found by its name, so it is made once and shared by every later call.
    if (Node* home = root.getChildByName("PackagePanel.home")) return home;
    auto& home = root.add<Node>();
    home.name = "PackagePanel.home";
    // Hidden, so a bag resting here fails shownNow() and does not count as open.
    home.visible = false;
    return &home;
}
}  // namespace

// Reads the ids and counts of the last use from the model as two comma separated lists, matched by
// position: "11,12" with "3,1" means three of 11 and one of 12.
void announceGains() {
    SocketData* m = items::model();
    MainWin* root = items::root();
    if (!m || !root) return;
    const auto ids = text::split(m->bagInfo().usedGoodsIds, ",");
    const auto counts = text::split(m->bagInfo().usedGoodsNums, ",");
    // An empty list arrives as one empty part, not as no parts, and means that nothing is to be
    // shown.
    if (ids.size() == 1 && ids[0].empty()) return;
    root->showGoodsGet(ids, counts);
}

void PackagePanel::openOver(Node& screen) {
    if (PackagePanel* bag = GameConst::packagePanel.get()) {
        // The kept bag still has its old contents, so a new request is sent as it moves to the
        // screen.
        bag->resetPanel();
        screen.adopt(*bag);
        return;
    }
    Node* home = bagHome(screen);
    if (!home) return;
    auto& bag = home->add<PackagePanel>([] {});
    // The home must be known before the bag is closed, or closeThis() would have nowhere to move
    // it.
    bag.setHome(home);
    screen.adopt(bag);
}

PackagePanel::PackagePanel(std::function<void()> onBuilt) : onBuilt_(std::move(onBuilt)) {
    name = "PackagePanel";
    // Registers the bag under the shared name where openOver() looks for it next time.
    GameConst::packagePanel.set(*this);
    dialog::addDim(*this, kDimAlpha, dialog::DimTouches::Pass);
    dialog::addPanel(*this, kFrame);
    items::addText(*this, kFrame.x, kFrame.y + 24, kFrame.w, 50, "背包",
                   TextStyle(36, items::kInk).middle().centred().bold());
    close_ = &dialog::addCloseButton(
        *this, [this] { closeThis(); }, "PackagePanel.close");
    dialog::placeAtCorner(*close_, kFrame, kCloseOut, kCloseOut);
    // Cells and locks have a layer each, so updateWin() can clear them and leave the frame and
    // buttons alone.
    cellLayer_ = &add<Node>();
    locks_ = &add<Node>();
    locks_->touchable = false;
    expand_ = &labelled(
        *this, "扩  充", [this] { opnePackage(); }, &expandLabel_);
    expand_->name = "PackagePanel.expand";
    expand_->moveTo(kExpandX, kButtonsY);
    useAll_ = &labelled(*this, "全部使用", [this] { useallGoods(); });
    useAll_->name = "PackagePanel.useAll";
    useAll_->moveTo(kUseAllX, kButtonsY);
    // Both windows are built once and hidden; they are shown again for each item or expansion
    // rather than rebuilt.
    detail_ = &add<GoodsShowWin>(*this);
    detail_->visible = false;
    opener_ = &add<OpenShow>(*this);
    opener_->visible = false;
    if (onBuilt_) onBuilt_();
    GuideSteps::playIf({kBagStep});
    // A bag whose screen was hidden or left is closed, so that nothing reads it as open.
    everyFrame([this] {
        if (isOpened_ && !shownNow()) closeThis();
    });
    if (GameSocket* s = items::socket()) s->send_Action3053_enter(whileAlive([this] { checkDate(); }));
}

// Checks the whole chain of parents, because a hidden ancestor, such as the home, hides the bag
// although its own flag is still true.
bool PackagePanel::shownNow() const {
    if (!onStage()) return false;
    for (const Node* n = this; n; n = n->parent())
        if (!n->visible) return false;
    return true;
}

bool PackagePanel::isOpened() const {
    // Both are needed: the flag may still be set in the frame in which the screen was hidden,
    // before the per-frame check closes the bag.
    return isOpened_ && shownNow();
}

void PackagePanel::resetPanel() {
    // Begins a fresh round of retries, so that those of an earlier opening do not count against
    // this one.
    retry_.reset();
    if (GameSocket* s = items::socket()) s->send_Action3053_enter(whileAlive([this] { checkDate(); }));
}

void PackagePanel::checkDate() {
    // Passes on two steps: asking again with this method as the callback, and drawing the grid.
    retry_.answered(
        [this] {
            if (GameSocket* s = items::socket()) s->send_Action3053_enter(whileAlive([this] { checkDate(); }));
        },
        [this] { updateWin(); });
}

int PackagePanel::opensNow() {
    const SocketData* m = items::model();
    return m ? m->getNowopens() : 0;
}

void PackagePanel::updateWin() {
    SocketData* m = items::model();
    // Only a bag that is shown counts as open.
    isOpened_ = shownNow();
    cellLayer_->removeChildren();
    locks_->removeChildren();
    // These pointers refer to the cells just removed, so they must be dropped as well.
    cells_.clear();
    // The clamp keeps the grid within its places whatever number the model gives; without a model
    // every place is locked.
    const int n = std::clamp(m ? m->getNowopens() : 0, 0, kPlaces);
    // Gives the reference below something to refer to when there is no model.
    const std::vector<PackageData> none;
    const std::vector<PackageData>& slots = m ? m->bagInfo().slots : none;
    const int k = static_cast<int>(slots.size());
    // Fills row by row: place 0 lies at (69, 290), place 1 at (187, 290), and place kColumns
    // starts the second row at (69, 408).
    const auto place = [](int i) { return Point{kGridX + (i % kColumns) * kPitch, kGridY + (i / kColumns) * kPitch}; };
    // Open places come first: the first k hold items, the rest up to n are empty. With n = 10 and
    // three items, places 0 to 2 are filled and 3 to 9 are empty.
    for (int i = 0; i < n; ++i) {
        const auto at = static_cast<std::size_t>(i);
        auto& cell = i < k
                         ? cellLayer_->add<GoodsImage>(true, slots[at].ItemID, slots[at].Num, slots[at].PackagePostion)
                         : cellLayer_->add<GoodsImage>(false, 0, 0, 0);
        cell.moveTo(place(i).x, place(i).y);
        cells_.push_back(&cell);
    }
    // Every place from n on gets a lock, so cells and locks together always cover kPlaces.
    for (int i = n; i < kPlaces; ++i) {
        auto& lock = locks_->add<Image>(sharedTexture("lock"));
        lock.setSize(GoodsImage::kCellSize, GoodsImage::kCellSize);
        lock.moveTo(place(i).x, place(i).y);
    }
    // Once all places are open there is nothing left to buy.
    expand_->visible = n < kPlaces;
}

void PackagePanel::showGoods(int goodsId, int slotIndex, int count) {
    // Ignores the tap while a detail or the slot confirm is open.
    if (isShow) return;
    detail_->showGoods(goodsId, slotIndex, count);
    // Moved to the end of the children, past anything added since the bag was built.
    setChildIndex(*detail_, numChildren() - 1);
    isShow = true;
}

void PackagePanel::showRoleGet() {
    SocketData* m = items::model();
    if (!m) return;
    const std::string ids = m->getPackRoleGetIds();
    if (ids.size() > 3) add<PackeageRoleShow>(ids);
}

void PackagePanel::closeThis() {
    isOpened_ = false;
    // The bag is moved and not destroyed, so its children and its registration stay for the next
    // opening. Nothing is moved if it has no home or already lies there.
    if (Node* home = this->home(); home && parent() != home) home->adopt(*this);
}

void PackagePanel::opnePackage() {
    if (isShow) return;
    opener_->showOpen();
    setChildIndex(*opener_, numChildren() - 1);
    isShow = true;
}

void PackagePanel::useallGoods() {
    SocketData* m = items::model();
    // Only a known level of 0 is refused; higher levels go on to the question.
    if (m && m->getViplv() == 0) {
        if (MainWin* root = items::root()) root->showTishi(kVipRefusal);
        return;
    }
    add<JieguSureWin>(kUseAllQuestion, whileAlive([this] { sureUse(); }));
}

void PackagePanel::sureUse() {
    SocketData* m = items::model();
    // Sends the ids and counts as the model lists them at the moment of confirming, or empty texts
    // without a model.
    if (GameSocket* s = items::socket())
        s->send_Action3053_useAll(whileAlive([this] { updatePanel(); }), m ? m->getGoodsids() : "",
                                  m ? m->getGoodsnums() : "");
}

// Runs on the answer to using everything: shows the partners and goods gained, then redraws the
// cells.
void PackagePanel::updatePanel() {
    showRoleGet();
    announceGains();
    updateWin();
}

}  // namespace orl::game
