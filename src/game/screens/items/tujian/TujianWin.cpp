/*
 * Shows the role tables as pages of cells under six tabs. choose() goes back to the first page,
 * refreshes the progress line, rebuilds the grid and marks the chosen tab; the arrows step
 * nowPage_ and repeat the refresh and rebuild. showProgress() also sets maxRoles_, from which
 * pageCount() is worked out, so it has to run whenever the tab changes. The cells are children of
 * grid_, and cells_ only points to them.
 */
#include "screens/items/tujian/TujianWin.h"

#include <array>

#include "foundation/date/GameVocabulary.h"
#include "foundation/tools/GameConst.h"
#include "foundation/tools/MainWin.h"
#include "foundation/tools/RoleDataer.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "platform/io/Xml.h"
#include "screens/items/ItemsKit.h"
#include "screens/items/tujian/RoleShow.h"
#include "uicontrol/FunctionNomaTop.h"
#include "uicontrol/MyButton.h"
#include "uicontrol/PartnerBaidi.h"
#include "uicontrol/SharedTextures.h"
#include "uicontrol/TextStyle.h"

namespace orl::game {

namespace {
constexpr std::array<const char*, 6> kTitles = {"bainame", "lvname", "lanname", "ziname", "jinname", "shanjinname"};
constexpr std::array<int, 6> kColours = {GameColor::BAI, GameColor::LV,  GameColor::LAN,
                                         GameColor::ZI,  GameColor::JIN, GameColor::SHANJIN};
// Rows taken off the totals of tab 0 and tab 4. With 30 rows in its table, tab 0 counts 23, and
// tabList() stops at that number too.
constexpr int kWhiteCut = 7, kGoldCut = 1;
constexpr Rect kPanel{40, 166, 640, 872};
constexpr Rect kPage{52, 242, 616, 786};
constexpr double kTabX = 60, kTabPitch = 100, kTabY = 176, kTabW = 100, kTabH = 60;
constexpr double kGridX = 68, kGridY = 246, kCellPitchX = 119, kCellPitchY = 162;
constexpr double kArrowW = 60, kArrowScaleY = 1.5, kArrowY = 560, kArrowHeld = 0.98;
constexpr Rect kProgress{40, 1046, 640, 44};
constexpr int kPerRow = 5;

XmlSlot tableOf(int tab) {
    switch (tab) {
        case 0:
            return GameConst::role100Xml;
        case 1:
            return GameConst::role200Xml;
        case 2:
            return GameConst::role300Xml;
        case 3:
            return GameConst::role400Xml;
        // Tabs 4 and 5 share this table; tabTotal() and tabList() divide it between them.
        default:
            return GameConst::role500Xml;
    }
}

std::vector<int> tableIds(int tab) {
    std::vector<int> ids;
    XmlSlot doc = tableOf(tab);
    // A missing table gives no ids, which leaves the tab with a total of 0 and no pages.
    if (!doc) return ids;
    for (XmlNode row : doc->root().children("role")) ids.push_back(text::toInt(row.child_value("roleid")));
    return ids;
}

bool hidden(int id) {
    for (const auto& h : text::split(TujianWin::exceptString, ","))
        if (h == std::to_string(id)) return true;
    return false;
}

// A tab switch: the chosen one on the raised skin.
class TujianSelectBtn : public Node {
public:
    TujianSelectBtn(int index, std::function<void(int)> choose) : index_(index), choose_(std::move(choose)) {
        name = "TujianSelectBtn";
        bg_ = &add<Image>(sharedTexture("easybtn"));
        bg_->setSize(kTabW - 6, kTabH);
        auto& title = add<Image>(sharedTexture(kTitles[static_cast<std::size_t>(index)]));
        // Centred on the picture's width of 94, not on the pitch of 100, which leaves a gap of 6
        // between tabs.
        title.moveTo((kTabW - 6 - title.drawWidth()) / 2, (kTabH - title.drawHeight()) / 2);
        title.touchable = false;
        listen(touch(), [this](TouchEvent& e) {
            if (e.phase == TouchEvent::Phase::Ended && choose_) choose_(index_);
        });
    }
    void choosed() { bg_->setTexture(sharedTexture("easybtnup")); }
    void unchoosed() { bg_->setTexture(sharedTexture("easybtn")); }

private:
    int index_;
    std::function<void(int)> choose_;
    Image* bg_;
};
}  // namespace

int TujianWin::tabTotal(int tab) {
    const auto ids = tableIds(tab);
    const int rows = static_cast<int>(ids.size());
    // Held at zero, because a table with fewer rows than the cut would otherwise give a negative
    // total, and tabList() would turn that into a huge unsigned limit.
    if (tab == 0) return std::max(0, rows - kWhiteCut);
    if (tab < 4) return rows;
    int below = 0, above = 0;
    for (int id : ids) {
        // Each comparison adds 0 or 1. Both are strict, so the boundary id itself is counted on
        // neither side.
        below += id < PartnerTier::kFirstFlashGold;
        above += id > PartnerTier::kFirstFlashGold;
    }
    return tab == 4 ? std::max(0, below - kGoldCut) : above;
}

std::vector<int> TujianWin::tabList(int tab) {
    auto ids = tableIds(tab);
    // Tab 5 reads from the end of the table: a total of 4 gives the last four rows that are not
    // hidden, the last one first. Tab 4 reads the same table from the front, so the split relies
    // on rows standing in rising order of id.
    if (tab == 5) std::reverse(ids.begin(), ids.end());
    std::vector<int> out;
    const auto total = static_cast<std::size_t>(tabTotal(tab));
    for (int id : ids) {
        // The total limits what is shown, and a hidden id does not use up a place: with a total of
        // 3 and the first row hidden, rows two to four are listed.
        if (out.size() >= total) break;
        if (!hidden(id)) out.push_back(id);
    }
    return out;
}

TujianWin::TujianWin() {
    name = "TujianWin";
    if (Node* bg = GameConst::publicBg.get()) adopt(*bg, 0);
    top_ = &add<FunctionNomaTop>(FunctionNomaTop::TUJIAN);
    items::addBackButton(*this, [] {
        if (MainWin* m = items::root()) m->LoadingBaozangAssets();
    });
    add<PartnerBaidi>(kPanel.w, kPanel.h, "whitebg").moveTo(kPanel.x, kPanel.y);
    // The page lies on warm parchment inside the white panel.
    add<PartnerBaidi>(kPage.w, kPage.h, "baidi1").moveTo(kPage.x, kPage.y);
    for (int i = 0; i < kTabs; ++i) {
        auto& t = add<TujianSelectBtn>(i, whileAlive([this](int k) { choose(k); }));
        t.moveTo(kTabX + kTabPitch * i, kTabY);
        tabs_.push_back(&t);
    }
    grid_ = &add<Node>();
    grid_->moveTo(kGridX, kGridY);
    left_ = &add<MyButton>("leftbtnnormal", [this] { pageLeft(); });
    left_->name = "left";
    left_->image().setSize(kArrowW, left_->image().drawHeight() * kArrowScaleY);
    // Mirrored, the arrow extends to the left of its position, which is why kArrowW is added to
    // its x: 40 - 36 + 60 = 64, so it covers 4 to 64. The right arrow covers 656 to 716.
    left_->scaleX = -1;
    left_->setScaleWhenDown(kArrowHeld);
    left_->moveTo(kPanel.x - 36 + kArrowW, kArrowY);
    right_ = &add<MyButton>("leftbtnnormal", [this] { pageRight(); });
    right_->name = "right";
    right_->image().setSize(kArrowW, right_->image().drawHeight() * kArrowScaleY);
    right_->setScaleWhenDown(kArrowHeld);
    right_->moveTo(kPanel.x + kPanel.w - kArrowW + 36, kArrowY);
    progress_ = &items::addText(*this, kProgress.x, kProgress.y, kProgress.w, kProgress.h, "",
                                TextStyle(24, items::kCream).middle().centred().bold(), true);
    // Fills the tabs, the grid and the progress line, so all of them must exist by now.
    choose(0);
    if (MainWin* m = items::root()) {
        m->initOver(true);
        m->closeBottomBtn();
    }
}

void TujianWin::onDispose() {
    cells_.clear();
}

int TujianWin::pageCount() const {
    // Rounds up: 26 roles give (26 + 24) / 25 = 2 pages, 25 give 1 and none give 0.
    return (maxRoles_ + kPerPage - 1) / kPerPage;
}

void TujianWin::showProgress() {
    maxRoles_ = tabTotal(nowSelect_);
    int owned = 0;
    if (RoleDataer* prefs = GameConst::roledater.get()) {
        const std::string list = prefs->getColorString(kColours[static_cast<std::size_t>(nowSelect_)]);
        // An empty list is counted as 0 before splitting, so the number does not depend on what
        // split() makes of an empty string.
        owned = list.empty() ? 0 : static_cast<int>(text::split(list, ",").size());
    }
    progress_->setText("当前搜集进度：" + std::to_string(owned) + "/" + std::to_string(maxRoles_));
}

void TujianWin::buildPage() {
    grid_->removeChildren();
    // The pointers go together with the children they point to, before new cells are added.
    cells_.clear();
    const auto list = tabList(nowSelect_);
    const int from = nowPage_ * kPerPage;
    // The last page may be partly filled: with 60 ids, page 2 starts at 50 and shows 10. A start
    // beyond the list gives a negative count, and the loop then adds nothing.
    const int count = std::min(kPerPage, static_cast<int>(list.size()) - from);
    for (int i = 0; i < count; ++i) {
        auto& cell = grid_->add<RoleShow>(list[static_cast<std::size_t>(from) + static_cast<std::size_t>(i)],
                                          whileAlive([this](int id) { showCard(id); }));
        // Fills row by row: cell 7 is in column 2 of row 1, at x 238 and y 162.
        cell.moveTo((i % kPerRow) * kCellPitchX, (i / kPerRow) * kCellPitchY);
        cells_.push_back(&cell);
    }
}

void TujianWin::choose(int tab) {
    nowSelect_ = std::clamp(tab, 0, kTabs - 1);
    nowPage_ = 0;
    showProgress();
    buildPage();
    for (int i = 0; i < kTabs; ++i) {
        // tabs_ holds plain Node pointers because the button type is local to this source. The
        // cast holds as long as the constructor puts nothing else in the list.
        auto* t = static_cast<TujianSelectBtn*>(tabs_[static_cast<std::size_t>(i)]);
        if (i == nowSelect_)
            t->choosed();
        else
            t->unchoosed();
    }
}

void TujianWin::pageLeft() {
    if (nowPage_ <= 0) return;
    --nowPage_;
    showProgress();
    buildPage();
}

void TujianWin::pageRight() {
    // With no pages the limit is -1, so page 0 returns here as well.
    if (nowPage_ >= pageCount() - 1) return;
    ++nowPage_;
    showProgress();
    buildPage();
}

void TujianWin::showCard(int templateId) {
    // The former card is disposed of first, so tapping one cell after another does not pile up
    // cards.
    if (Node* old = card_.get()) old->disPose();
    if (Node* card = items::showTemplateCard(*this, templateId)) card_ = card->handle<Node>();
}

void TujianWin::resetPanel() {
    if (MainWin* m = items::root()) m->closeBottomBtn();
}

}  // namespace orl::game
