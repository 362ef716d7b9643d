/*
 * Opens the guild screen in stages driven by server replies, then swaps the chosen tab's panel
 * under a fixed title band. The constructor sends request 2103. A player with a guild gets the
 * screen from that reply, while one without needs a second request, 2101, before build runs. After
 * that, titleTouched and enterMyGonghui replace the panel through makeTab and putPanel, with
 * nowTouchIndex_ recording the open tab. The own guild's panel is handed setTitle as a callback,
 * which fills the band from the guild data.
 */
#include "screens/guild/GonghuiMain.h"

#include "foundation/date/SocketData.h"
#include "foundation/tools/GameConst.h"
#include "platform/display/Image.h"
#include "protocol/socket/GameSocket.h"
#include "screens/guild/BasicPanel.h"
#include "screens/guild/Chengyuan.h"
#include "screens/guild/ChooseCard.h"
#include "screens/guild/GonghuiNumber.h"
#include "screens/guild/Gonghuishijian.h"
#include "screens/guild/GuildArt.h"
#include "screens/guild/Mygonghui.h"
#include "screens/guild/NoGonghuiPanel.h"
#include "uicontrol/PartnerBaidi.h"
#include "uicontrol/SharedTextures.h"
#include "uicontrol/YaoSaiTop.h"

namespace orl::game {

namespace {
constexpr int kCards = 4, kListTab = 2;
constexpr double kTopRaise = -12;
constexpr Point kCrest{336, 56};
constexpr double kCrestSize = 44;
constexpr Rect kName{386, 52, 150, 30};
constexpr Point kLv{540, 56};
constexpr double kDigitScale = 0.6;
constexpr Rect kExp{612, 62, 96, 16};
constexpr std::array<Rect, 3> kStats = {Rect{386, 84, 120, 26}, Rect{506, 84, 100, 26}, Rect{606, 84, 110, 26}};
constexpr std::array<const char*, 3> kStatLabels = {"战力:", "成员:", "积分:"};
}  // namespace

GonghuiMain::GonghuiMain() {
    name = "GonghuiMain";
    GameConst::gonghuiMain = handle<GonghuiMain>();
    // Without a socket no request goes out, so initInfo never runs and the screen stays unbuilt.
    if (GameSocket* socket = GameConst::socket.get()) socket->send_Action2103(whileAlive([this] { initInfo(); }));
}

void GonghuiMain::initInfo() {
    SocketData* m = guild::model();
    // A missing model counts as having no guild.
    isHaveBanghui_ = m && m->haveGonghui();
    if (isHaveBanghui_) {
        build();
        return;
    }
    if (GameSocket* socket = GameConst::socket.get())
        socket->send_Action2101(whileAlive([this] { initGonghuiInfo(); }));
}

void GonghuiMain::initGonghuiInfo() {
    build();
}

void GonghuiMain::build() {
    // The members filled below point at one set of children, so a repeated reply must not add a
    // second set.
    if (built_) return;
    built_ = true;
    // The guild's hall behind everything, dimmed by the tab area's black frame.
    auto& hall = add<Image>(sharedTexture("bg"));
    hall.setSize(guild::kScreenW, guild::kScreenH);
    hall.touchable = false;
    // The overlay exists from the start for the first tab, and goes on top at the end.
    addSprite_ = &add<Node>();
    addSprite_->name = "GonghuiMain.overlay";
    addSprite_->y = kTabTop;
    tabArea_ = &add<Node>();
    tabArea_->name = "GonghuiMain.tabArea";
    tabArea_->y = kTabTop;
    tabArea_->add<PartnerBaidi>(kTabW, kTabH, PartnerBaidi::MENGBAN).alpha = PartnerBaidi::kPlainDim;

    top_ = &add<YaoSaiTop>();
    top_->hideDi();
    // Raised so that the tab cards, which lie over its lower edge, leave its captions whole.
    top_->y = kTopRaise;
    crest_ = &guild::picture(*this, "gonghuicrest", kCrest.x, kCrest.y);
    crest_->setSize(kCrestSize, kCrestSize);
    crest_->visible = false;
    title_[0] = &guild::label(*this, kName, "", 24, guild::kCream, TextFormat::Align::Left, true);
    title_[0]->filters = {Filter::dropShadow(Color::rgb(guild::kInk), 2, 2, 0, 2)};
    for (std::size_t k = 0; k < kStats.size(); ++k)
        title_[k + 1] = &guild::label(*this, kStats[k], "", 18, guild::kWhite);
    auto& track = guild::frame(*this, "bar_track", Rect{kExp.x - 2, kExp.y - 2, kExp.w + 4, kExp.h + 4});
    track.name = "GonghuiMain.expTrack";
    // The experience bar is a full-width picture sliding inside a clipped node. At x = -96 it lies
    // wholly left of the clip and shows nothing; at x = 0 it is full.
    expMask_ = &add<Node>();
    expMask_->moveTo(kExp.x, kExp.y);
    expMask_->setClipRect(Rect{0, 0, kExp.w, kExp.h});
    expMask_->touchable = false;
    expBar_ = &expMask_->add<Image>(sharedTexture("expbar"));
    expBar_->setSize(kExp.w, kExp.h);
    expBar_->x = -kExp.w;
    lv_ = &guild::picture(*this, "Lv", kLv.x, kLv.y);
    lvDigits_ = &add<GonghuiNumber>();
    lvDigits_->setScale(kDigitScale);
    lvDigits_->moveTo(kLv.x + lv_->drawWidth() + 2, kLv.y - 2);
    lvDigits_->showNumer(0);
    // Without a guild there is no level to show, nor an experience bar to fill.
    lv_->visible = lvDigits_->visible = track.visible = isHaveBanghui_;

    // The first panel is put in directly, because titleTouched would ignore a touch on the tab
    // already recorded and always asks for the variant with a guild. The cards are added after
    // tabArea_, so they lie over the panel.
    putPanel(makeTab(isHaveBanghui_ ? 0 : kListTab, false));
    for (int k = 0; k < kCards; ++k) {
        auto& c = add<ChooseCard>(k, whileAlive([this](int i) { titleTouched(i); }));
        // Each card is centred in its quarter of the width: the slots are 180 px wide, so card 2
        // is centred between 360 and 540.
        c.moveTo(k * (kTabW / kCards) + (kTabW / kCards - ChooseCard::kWidth) / 2, kCardsTop);
        chooseCards_[static_cast<std::size_t>(k)] = &c;
        // Without a guild only the list card can be seen; enterMyGonghui shows the others.
        if (!isHaveBanghui_) c.visible = k == kListTab;
    }
    nowTouchIndex_ = isHaveBanghui_ ? 0 : kListTab;
    if (!isHaveBanghui_) {
        chooseCards_[0]->unchooseThis();
        chooseCards_[kListTab]->chooseThis();
    }
    setChildIndex(*addSprite_, numChildren() - 1);
    if (MainWin* main = GameConst::mainwin.get()) main->initOver(true);
}

// Makes the panel for a card index; anything other than 0 to 2 gives the events panel, which is
// how card 3 gets it. hasGuild matters for the list panel alone. The caller owns the result until
// putPanel hands it to the tab area.
std::unique_ptr<BasicPanel> GonghuiMain::makeTab(int index, bool hasGuild) {
    Node& layer = *addSprite_;
    switch (index) {
        case 0:
            return std::make_unique<Mygonghui>(layer, whileAlive([this] { setTitle(); }));
        case 1:
            return std::make_unique<Chengyuan>(layer);
        case 2:
            return std::make_unique<NoGonghuiPanel>(layer, hasGuild);
        default:
            return std::make_unique<Gonghuishijian>(layer);
    }
}

void GonghuiMain::putPanel(std::unique_ptr<BasicPanel> panel) {
    if (midPanel_) midPanel_->disPose();
    // midPanel_ only borrows the panel, and the pointer has to be taken before the move below
    // empties the unique_ptr.
    midPanel_ = panel.get();
    tabArea_->addChild(std::move(panel));
}

void GonghuiMain::titleTouched(int index) {
    // A touch on the open tab is dropped, so its panel is not rebuilt and keeps its state. Other
    // indexes must lie in 0 to 3, since they select a card unchecked.
    if (index == nowTouchIndex_ || !built_) return;
    nowTouchIndex_ = index;
    for (auto* c : chooseCards_) c->unchooseThis();
    chooseCards_[static_cast<std::size_t>(index)]->chooseThis();
    putPanel(makeTab(index, true));
}

void GonghuiMain::enterMyGonghui() {
    if (!built_) return;
    nowTouchIndex_ = 0;
    // Replaces the panel whatever tab is open, without the same-tab test of titleTouched.
    putPanel(makeTab(0, true));
    for (auto* c : chooseCards_) {
        c->visible = true;
        c->unchooseThis();
    }
    chooseCards_[0]->chooseThis();
}

void GonghuiMain::setTitle() {
    if (!built_) return;
    const MyGonghuiData& g = guild::myGuild();
    title_[0]->setText(g.GuildName);
    // An empty name means there is no guild to show yet, so the crest stays hidden with it.
    crest_->visible = !g.GuildName.empty();
    title_[1]->setText(kStatLabels[0] + std::to_string(g.GuildZL));
    title_[2]->setText(kStatLabels[1] + std::to_string(g.Guidrole) + "/" +
                       std::to_string(guild::GuildMemberCap(g.GuildLV)));
    title_[3]->setText(kStatLabels[2] + std::to_string(g.GuildScore));
    lvDigits_->showNumer(g.GuildLV);
    // A fraction of 0.25 gives -96 + 24 = -72, which leaves the bar's last 24 px inside the clip.
    expBar_->x = -kExp.w + kExp.w * guild::expFraction(g.GuildLV, g.GuildExp);
}

double GonghuiMain::expShown() const {
    // Reads the fraction back from the bar's position: x = -72 gives 24 / 96 = 0.25. Before build
    // there is no bar, and the answer is 0.
    return expBar_ ? (expBar_->x + kExp.w) / kExp.w : 0;
}

std::string GonghuiMain::titleText(int item) const {
    // An index outside 0 to 3, or a call before build, gives an empty string.
    const auto* t = item >= 0 && item < 4 ? title_[static_cast<std::size_t>(item)] : nullptr;
    return t ? t->text() : std::string();
}

ChooseCard* GonghuiMain::card(int index) const {
    // Null for an index outside the cards, and also for a valid one before build.
    return index >= 0 && index < kCards ? chooseCards_[static_cast<std::size_t>(index)] : nullptr;
}

void GonghuiMain::onDispose() {
    // The panel belongs to the node tree, so only the borrowed pointer is cleared here, and
    // midPanel() gives null afterwards.
    midPanel_ = nullptr;
}

}  // namespace orl::game
