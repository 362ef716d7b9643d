/*
 * Shows the four guild beasts on a ring, lets the leader pick the active one and feeds it with
 * gold and wood. The constructor requests the beasts and build() runs once on the reply. After
 * that choose() is the centre: it writes the experience text, turns the ring through place() and,
 * for a touch, tells the server. The reply goes through choose() again without a request, so the
 * server's answer decides which beast ends in front. Kinds count from 0 here, while the model's
 * active beast and the request count from 1.
 */
#include "screens/guild/ShenshouMain.h"

#include <fmt/format.h>

#include "foundation/date/SocketData.h"
#include "foundation/tools/GameConst.h"
#include "foundation/tools/GameSound.h"
#include "protocol/socket/GameSocket.h"
#include "screens/guild/GuildTitle.h"
#include "uicontrol/MyButton.h"
#include "uicontrol/Paging.h"
#include "uicontrol/PartnerBaidi.h"
#include "uicontrol/SharedTextures.h"

namespace orl::game {

namespace {
// The beast's kind is its place in the reply: power, super armour, health, initiative.
struct GuildBeastType {
    const char* stem;
    const char* bonus;
};
// Indexed by kind, so the order must match the order of the beasts in the reply.
constexpr std::array<GuildBeastType, ShenshouMain::kBeasts> kBeastTypes = {
    {{"zhan", "战力+"}, {"bt", "霸体+"}, {"hp", "血量+"}, {"att", "先攻+"}}};
struct Place {
    // x is the beast's centre line, since its parts are laid out around x = 0; drop is measured
    // down from the carousel's top.
    double x, scale, drop;
};
// Back, right, front, left; the carousel's top lies below the title.
constexpr std::array<Place, ShenshouMain::kBeasts> kPlaces = {
    {{360, 0.6, 0}, {585, 0.8, 40}, {360, 1.2, 200}, {135, 0.8, 40}}};
constexpr double kCarouselTop = 170;
constexpr double kPictureSize = 220, kPedestalW = 240, kPedestalH = 80;
constexpr Rect kOffering{20, 930, 680, 300};

void notice(const char* text) {
    if (MainWin* main = GameConst::mainwin.get()) main->showTishi(text);
}
}  // namespace

// Joins the kind's stem and the tier: kind 2 gives "hp1" at level 5, "hp2" at level 6 and "hp3"
// from level 11. The kind is not range checked.
std::string Shenshou::pictureOf(int kind, int level) {
    // Three tiers; the beasts past level 15 keep the last.
    const int tier = level <= 5 ? 1 : level <= 10 ? 2 : 3;
    return std::string(kBeastTypes[static_cast<std::size_t>(kind)].stem) + std::to_string(tier);
}

const char* Shenshou::bonusLabel(int kind) {
    return kBeastTypes[static_cast<std::size_t>(kind)].bonus;
}

// The integer division raises the need by 100 every five levels: level 4 gives 1100, level 5 gives
// 1200 and level 12 gives 1300.
int Shenshou::needExp(int level) {
    return 1000 + 100 * (level / 5 + 1);
}

Shenshou::Shenshou(int kind, std::function<void(int)> choose, const ShenshouData& data)
    : kind_(kind), data_(data), picture_(pictureOf(kind, data.LV)) {
    name = fmt::format("Shenshou.{}", kind);
    auto& pedestal = add<Image>(sharedTexture("di"));
    pedestal.setSize(kPedestalW, kPedestalH);
    // The pedestal is added before the picture and centred on its lower edge (180 to 260), so the
    // beast covers its upper half and seems to stand on it.
    pedestal.moveTo(-kPedestalW / 2, kPictureSize - kPedestalH / 2);
    auto& pic = add<Image>(sharedTexture(picture_));
    pic.setSize(kPictureSize, kPictureSize);
    pic.moveTo(-kPictureSize / 2, 0);
    guild::frame(*this, "bardi", Rect{-110, kPictureSize + 46, 220, 84});
    level_ = &guild::label(*this, Rect{-110, kPictureSize + 48, 220, 40}, "", 26, guild::kCream,
                           TextFormat::Align::Center, true);
    bonus_ =
        &guild::label(*this, Rect{-110, kPictureSize + 86, 220, 40}, "", 24, guild::kWhite, TextFormat::Align::Center);
    // The labels were created empty; write() fills them here and again after each update, so both
    // paths format alike.
    write();
    // Position comes from the player's own guild record. For anyone but the leader the beast takes
    // no touches and the choose function is dropped.
    if (guild::myGuild().UserPosition != guild::GuildPosition::LEADER) {
        touchable = false;
        return;
    }
    listen(touch(), [this, fn = std::move(choose)](TouchEvent& e) {
        if (e.phase != TouchEvent::Phase::Ended) return;
        // The choice counts when the finger lifts inside the beast, so sliding off cancels it. The
        // point is converted to local coordinates because the beast is moved and scaled by its
        // place.
        const Point local = globalToLocal(e.global);
        if (!localBounds().contains(local)) return;
        if (GameSound* sound = GameConst::gameSound.get()) sound->playEffect("buttondown");
        if (fn) fn(kind_);
    });
}

void Shenshou::write() {
    level_->setText("Lv." + std::to_string(data_.LV));
    bonus_->setText(bonusLabel(kind_) + std::to_string(data_.Num));
}

// Takes this kind's fresh record from the model and rewrites the two texts; the picture keeps the
// tier chosen in the constructor. With no model or a shorter list the old data stays.
void Shenshou::update() {
    SocketData* m = guild::model();
    if (!m || kind_ >= static_cast<int>(m->getShenshouArr().size())) return;
    data_ = m->getShenshouArr()[static_cast<std::size_t>(kind_)];
    write();
}

void Shenshou::scaThis(double factor) {
    setScale(factor);
}

std::string Shenshou::levelText() const {
    return level_->text();
}
std::string Shenshou::bonusText() const {
    return bonus_->text();
}

// The ring is turned so that the kind equal to front lands on place 2; the others keep their order
// around it.
int ShenshouMain::placeOf(int kind, int front) {
    return ringPlace(kind, front, kBeasts, kFrontPlace);
}

ShenshouMain::ShenshouMain() {
    name = "ShenshouMain";
    if (MainWin* main = GameConst::mainwin.get()) main->initOver(false);
    // The beasts are asked for first: nothing else fetches them before the screen.
    if (GameSocket* socket = GameConst::socket.get()) socket->send_Action2104(whileAlive([this] { build(); }));
}

void ShenshouMain::build() {
    if (built_) return;
    built_ = true;
    auto& bg = add<Image>(sharedTexture("bg"));
    bg.setSize(guild::kScreenW, guild::kScreenH);
    bg.touchable = false;
    SocketData* m = guild::model();
    const MyGonghuiData& g = guild::myGuild();
    title_ = &add<GuildTitle>(
        std::array<GuildTitle::Counter, 3>{
            {{"coin", m ? m->getPlayerGold() : 0}, {"diamond", m ? m->getPlayerZuanshi() : 0}, {"mucai", g.wood}}},
        whileAlive([this] { back(); }));
    // A copy, so the beasts are built from one consistent list; a missing model gives an empty
    // list and ends in the return below.
    const std::vector<ShenshouData> list = m ? m->getShenshouArr() : std::vector<ShenshouData>{};
    const int chosen = m ? m->chooseAnimal() : 0;
    // Without four beasts and an active one there is nothing to turn.
    if (list.size() < kBeasts || chosen < 1 || chosen > kBeasts) return;

    // Index 1 puts the carousel above the background at 0 and pushes the title up, so large beasts
    // pass under the title.
    carousel_ = &addAt<Node>(1);
    carousel_->name = "ShenshouMain.carousel";
    carousel_->y = kCarouselTop;
    for (int k = 0; k < kBeasts; ++k)
        beasts_[static_cast<std::size_t>(k)] = &carousel_->add<Shenshou>(
            k, whileAlive([this](int kind) { choose(kind, true); }), list[static_cast<std::size_t>(k)]);
    // Beast 0 over the others, beast 3 under them, until the first placement.
    for (int k = kBeasts - 1; k >= 0; --k)
        carousel_->setChildIndex(*beasts_[static_cast<std::size_t>(k)], carousel_->numChildren() - 1);
    // This first placement is needed even though choose() follows: front_ starts at 2, and if the
    // active beast is 3 (kind 2), choose() finds it already in front and returns without placing
    // anything.
    place();

    guild::frame(*this, "baidi", kOffering);
    guild::label(*this, Rect{kOffering.x + 30, kOffering.y + 24, 200, 44}, "供奉消耗", 28, guild::kBrown,
                 TextFormat::Align::Left, true);
    guild::picture(*this, "coin", kOffering.x + 40, kOffering.y + 84).setSize(48, 48);
    guild::label(*this, Rect{kOffering.x + 96, kOffering.y + 84, 130, 48}, std::to_string(kGold), 26, guild::kInk);
    guild::picture(*this, "mucai", kOffering.x + 40, kOffering.y + 146).setSize(48, 48);
    guild::label(*this, Rect{kOffering.x + 96, kOffering.y + 146, 130, 48}, std::to_string(kWood), 26, guild::kInk);
    auto& offerButton = add<MyButton>("gongfengbutton", [this] { offer(); });
    offerButton.name = "ShenshouMain.offer";
    offerButton.setScaleWhenDown(0.95);
    offerButton.moveTo(kOffering.x + kOffering.w - offerButton.width() - 40, kOffering.y + 60);
    guild::label(*this, Rect{kOffering.x + 30, kOffering.y + 216, 110, 48}, "经验值", 26, guild::kBrown,
                 TextFormat::Align::Left, true);
    exp_ = &guild::label(*this, Rect{kOffering.x + 140, kOffering.y + 216, 260, 48}, "", 26, guild::kInk);
    // Runs last because it fills exp_, which has to exist by now. It passes no request, since the
    // server already knows this choice.
    choose(chosen - 1, false);
}

void ShenshouMain::choose(int kind, bool request) {
    if (!carousel_ || kind < 0 || kind >= kBeasts) return;
    const ShenshouData& d = beasts_[static_cast<std::size_t>(kind)]->shenshoudata();
    // Written before the test for an unchanged front, so the opening call shows the experience
    // even when the ring need not turn.
    if (exp_) exp_->setText(std::to_string(d.Exp) + "/" + std::to_string(Shenshou::needExp(d.LV)));
    if (kind == front_) return;
    front_ = kind;
    place();
    if (!request) return;
    // The ring has already turned when the request goes out. The reply passes false, or each
    // answer would send another request; an active beast of 0 becomes kind -1 and is rejected by
    // the range check.
    if (GameSocket* socket = GameConst::socket.get())
        socket->send_Action2104_changAnimal(whileAlive([this] {
                                                // A refused choice leaves the active beast where it was.
                                                SocketData* m = guild::model();
                                                if (m) choose(m->chooseAnimal() - 1, false);
                                            }),
                                            kind + 1);
}

void ShenshouMain::place() {
    // Back to front: the back place first, the front place last.
    constexpr std::array<int, kBeasts> kDrawOrder = {0, 1, 3, 2};
    // Each beast found is raised to the top of the carousel, so the one handled last covers the
    // rest. Reordering kDrawOrder changes the overlap, not the positions.
    for (int p : kDrawOrder)
        for (int k = 0; k < kBeasts; ++k) {
            if (placeOf(k, front_) != p) continue;
            Shenshou& b = *beasts_[static_cast<std::size_t>(k)];
            const Place& at = kPlaces[static_cast<std::size_t>(p)];
            b.scaThis(at.scale);
            // The front beast starts at 170 + 200 = 370 on the screen. Its label frame ends at 350
            // × 1.2 = 420 below that, at 790, which clears the offering frame at 930.
            b.moveTo(at.x, at.drop);
            carousel_->setChildIndex(b, carousel_->numChildren() - 1);
        }
}

// Both costs are checked locally before the request, gold first; exactly 30000 gold and 200 wood
// are enough. A missing model is answered with the gold notice.
void ShenshouMain::offer() {
    SocketData* m = guild::model();
    if (!m || m->getPlayerGold() < kGold) return notice("金币不足");
    if (guild::myGuild().wood < kWood) return notice("木材不足");
    if (GameSocket* socket = GameConst::socket.get())
        socket->send_Action2104_up(whileAlive([this] {
            // The offer button is created after the beasts and in the same build(), so beasts_
            // and, by the time a reply arrives, exp_ are set here.
            Shenshou& front = *beasts_[static_cast<std::size_t>(front_)];
            front.update();
            const ShenshouData& d = front.shenshoudata();
            exp_->setText(std::to_string(d.Exp) + "/" + std::to_string(Shenshou::needExp(d.LV)));
        }));
}

void ShenshouMain::back() {
    MainWin* main = GameConst::mainwin.get();
    // After disPose() the code uses just the local pointer, so it does not rely on this screen
    // still existing.
    disPose();
    if (main) main->LoadingGonghuiAssets();
}

const std::string& ShenshouMain::expText() const {
    // The function returns a reference, so the case without a carousel needs a string that
    // outlives the call.
    static const std::string none;
    return exp_ ? exp_->text() : none;
}

}  // namespace orl::game
