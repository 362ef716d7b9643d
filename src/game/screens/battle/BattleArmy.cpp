/*
 * Builds one army's units from a list of ids and drives everything they do together. The subclass
 * gives each unit's row and column, and build fixes its place, knock directions and drawing order.
 * Hits and the victory jump go straight to every unit, while the dodge slide runs on frame ticks
 * and a one-shot timer. The spotlight swaps the caster for a copy on a separate layer, then a
 * repeating timer grows, holds and ends it, sharing its dark picture with the host. Banner and
 * name text travel to that layer and must come back before it is emptied.
 */
#include "screens/battle/BattleArmy.h"

#include <algorithm>

#include "foundation/tools/GameConst.h"
#include "foundation/tools/GameSound.h"
#include "platform/core/Log.h"
#include "platform/core/Loop.h"
#include "platform/core/Timer.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/packs/MovieClip.h"
#include "platform/packs/PackManager.h"
#include "screens/battle/RoleMove.h"
#include "screens/battle/SpotlightHost.h"
#include "uicontrol/SharedTextures.h"

namespace orl::game {

namespace {
constexpr double kColumnX[] = {240, 170, 310, 100, 380, 30, 450};
// Horizontal knock (direction, speed index) by column: the centre stays, the outer columns fly.
constexpr int kColumnDirection[] = {RoleMove::LEFT,  RoleMove::LEFT, RoleMove::RIGHT, RoleMove::LEFT,
                                    RoleMove::RIGHT, RoleMove::LEFT, RoleMove::RIGHT};
constexpr int kColumnSpeed[] = {3, 2, 2, 1, 1, 0, 0};
constexpr int kFrontRows = 3;
constexpr int kLastRow = 4;

constexpr double kNameWidth = 150;
constexpr double kNameHeight = 60;
constexpr double kNameSize = 24;
constexpr double kBannerLeft = 70, kBannerUp = 175;
constexpr double kNameLeft = 85, kNameUp = 170;
constexpr double kStartClipUp = 50;
constexpr double kStartClipScale = 2;
constexpr double kStartAlpha = 0.1;
constexpr double kGrowth = 0.05;
constexpr double kDarkRise = 0.1;
constexpr double kPieceRise = 0.2;
constexpr double kPulse = 0.04;
constexpr const char* kStartClip = "mc_skill_start";
constexpr const char* kSkillSound = "skill";

// Gives null when the pack is not loaded or has no such clip, and logs that once per name, so
// callers must test the result.
std::unique_ptr<MovieClip> battleClip(const std::string& name) {
    std::unique_ptr<MovieClip> clip;
    if (GameConst::battlepackassets) clip = GameConst::battlepackassets->buildMovieClip(name);
    if (!clip) log::problemOnce("clip:" + name, "a battle effect has no clip " + name);
    return clip;
}
}  // namespace

double BattleArmy::columnX(int column) {
    return kColumnX[std::clamp(column, 0, kRowLength - 1)];
}

// Both timers are made once and reused. The slide's return uses the absolute places kept by build,
// so units land exactly in formation however far they were moved.
BattleArmy::BattleArmy(int place, Handle<SpotlightHost> host) : place_(place), host_(std::move(host)) {
    touchable = false;
    spotTimer_ = &makeTimer(kSpotlightTickMs, 0, [this] { spotlightTick(); });
    slideBack_ = &makeTimer(kSlideReturnMs, 1, [this] {
        for (std::size_t i = 0; i < units_.size(); ++i) units_[i]->moveTo(places_[i].x, places_[i].y);
    });
}

void BattleArmy::build(const std::vector<int>& ids, const std::function<std::pair<int, int>(int, int)>& rowAndColumn) {
    const int n = static_cast<int>(ids.size());
    std::vector<std::unique_ptr<RoleMove>> made;
    for (int i = 0; i < n; ++i) {
        const auto [row, column] = rowAndColumn(i, n);
        // Row 2 stands at y 160 in the bottom army and at 500 - 160 = 340 in the top one, so row 0
        // is nearest the enemy on both sides.
        const double y = place_ == BOTTOM ? kRowPitch * row : kTopFrontRowY - kRowPitch * row;
        auto unit = std::make_unique<RoleMove>(ids[static_cast<std::size_t>(i)], ids[static_cast<std::size_t>(i)],
                                               figurePicture("sha"));
        unit->moveTo(columnX(column), y);
        unit->setHturn(kColumnDirection[std::clamp(column, 0, kRowLength - 1)],
                       kColumnSpeed[std::clamp(column, 0, kRowLength - 1)]);
        // Outward, the three front rows go towards the enemy and the two back rows away.
        const int r = std::clamp(row, 0, kLastRow);
        // For the bottom army rows 0, 1 and 2 go up with speed index 0, 1 and 2, while rows 3 and
        // 4 go down with index 1 and 0. Taking 1 - towardsEnemy as the opposite needs UP and DOWN
        // to be 0 and 1.
        const int towardsEnemy = place_ == BOTTOM ? RoleMove::UP : RoleMove::DOWN;
        if (r < kFrontRows)
            unit->setVturn(towardsEnemy, r);
        else
            unit->setVturn(1 - towardsEnemy, kLastRow - r);
        // places_ and units_ grow together in the order of the ids, so one index serves both. Only
        // made is reversed for drawing; the raw pointers stay valid because the units themselves
        // do not move in memory.
        places_.push_back({unit->x, unit->y});
        units_.push_back(unit.get());
        made.push_back(std::move(unit));
    }
    // A unit lower on the screen is drawn over those above it.
    if (place_ == TOP) std::reverse(made.begin(), made.end());
    for (auto& u : made) addChild(std::move(u));
    makePieces();
}

// Makes only what is missing. The handles turn null when their nodes are released, so calling this
// again at each spotlight replaces pieces lost with a layer.
void BattleArmy::makePieces() {
    if (!banner_) {
        auto& b = add<Image>(sharedTexture("skillbg"));
        b.visible = false;
        b.touchable = false;
        banner_ = b.handle<Node>();
    }
    if (!nameText_) {
        TextFormat f;
        f.size = kNameSize;
        f.bold = true;
        f.align = TextFormat::Align::Center;
        f.valign = TextFormat::VAlign::Center;
        f.wrap = false;
        auto& t = add<TextField>(kNameWidth, kNameHeight, "", f);
        t.visible = false;
        t.touchable = false;
        nameText_ = t.handle<TextField>();
    }
}

bool BattleArmy::spotlightRunning() const {
    return spotTimer_ && spotTimer_->running();
}

RoleMove* BattleArmy::spotlightCopy() const {
    return static_cast<RoleMove*>(copy_.get());
}

void BattleArmy::beHit() {
    for (RoleMove* u : units_) u->beHit();
}

void BattleArmy::boomDameg() {
    for (RoleMove* u : units_) u->showBoom();
}

void BattleArmy::cuncuiDameg() {
    for (RoleMove* u : units_) u->showDamge();
}

void BattleArmy::showWin() {
    for (RoleMove* u : units_) u->winJump();
}

// Ten frames of 5 pixels slide the army 50 pixels, then it waits 400 ms before snapping back.
// Frames spent off the stage are not counted.
void BattleArmy::misDamage() {
    slid_ = 0;
    // Away from the enemy: the bottom army down, the top one up.
    const double step = place_ == BOTTOM ? kSlideStep : -kSlideStep;
    slide_ = Loop::current().enterFrame().connect(whileAlive([this, step] {
        if (!onStage()) return;
        for (RoleMove* u : units_) u->y += step;
        if (++slid_ < kSlideFrames) return;
        // The frame subscription ends before the return timer starts, otherwise the units would go
        // on sliding during the wait.
        slide_.reset();
        slideBack_->reset();
        slideBack_->start();
    }));
}

// The caller gets false, with no timer started and no unit hidden, when the caster is not in this
// army. The order list decides which piece covers which on the layer, with the copy beneath them
// all.
bool BattleArmy::startSpotlight(int casterId, Node& layer, const std::string& skillName,
                                const std::vector<Piece>& order) {
    makePieces();
    scale_ = 1;
    nameText_->setText(skillName);
    auto it = std::find_if(units_.begin(), units_.end(), [&](RoleMove* u) { return u->getRoleid() == casterId; });
    if (it == units_.end()) return false;
    caster_ = *it;
    caster_->visible = false;
    layer_ = layer.handle<Node>();

    // The layer has its own coordinates, so the caster's origin goes through global ones to put
    // the copy exactly over the hidden unit.
    const Point at = layer.globalToLocal(caster_->localToGlobal({0, 0}));
    auto& copy = layer.add<RoleMove>(caster_->getBasicid(), caster_->getRoleid());
    copy.moveTo(at.x, at.y);
    copy_ = copy.handle<Node>();
    for (Piece p : order) {
        switch (p) {
            case Piece::Banner:
                layer.adopt(*banner_.get());
                banner_->moveTo(at.x - kBannerLeft, at.y - kBannerUp);
                banner_->setScale(1);
                banner_->alpha = kStartAlpha;
                banner_->visible = true;
                break;
            case Piece::Text:
                layer.adopt(*nameText_.get());
                nameText_->moveTo(at.x - kNameLeft, at.y - kNameUp);
                nameText_->setScale(1);
                nameText_->alpha = kStartAlpha;
                nameText_->visible = true;
                break;
            case Piece::Clip:
                if (auto clip = battleClip(kStartClip)) {
                    clip->setLoop(false);
                    clip->setScale(kStartClipScale);
                    clip->moveTo(at.x, at.y - kStartClipUp);
                    clip->play(1);
                    startClip_ = layer.addChild(std::move(clip)).handle<Node>();
                }
                break;
        }
    }
    // Zero marks the growing phase for spotlightTick; from 1 on, hold_ counts the ticks of the
    // hold.
    hold_ = 0;
    pulseDown_ = true;
    spotTimer_->reset();
    spotTimer_->start();
    return true;
}

// Runs in two phases. While hold_ is 0 the dark picture rises by 0.1 a tick and the copy and
// pieces grow; once it reaches 0.7, one tick settles the values and sets hold_ to 1. Eleven more
// ticks pulse the darkness, and the one that brings hold_ to 12 ends the spotlight.
void BattleArmy::spotlightTick() {
    SpotlightHost* host = host_.get();
    if (!host) {
        spotTimer_->stop();
        return;
    }
    Node& dark = host->getDarkimage();
    Node* pieces[] = {banner_.get(), nameText_.get()};
    if (hold_ == 0 && dark.alpha < kDarkPeak) {
        scale_ += kGrowth;
        if (Node* c = copy_.get()) c->setScale(scale_ + kGrowth);
        for (Node* p : pieces) {
            if (!p) continue;
            p->setScale(scale_ + kGrowth);
            // The small step up and left offsets part of the growth to the right and down.
            p->moveTo(p->x - 1, p->y - 1);
            // Starting at 0.1, a piece is opaque after five ticks: 0.3, 0.5, 0.7, 0.9, 1.
            p->alpha = std::min(1.0, p->alpha + kPieceRise);
        }
        dark.alpha = std::min(1.0, dark.alpha + kDarkRise);
        return;
    }
    if (hold_ == 0) {
        dark.alpha = kDarkPeak;
        for (Node* p : pieces)
            if (p) p->alpha = 1;
        hold_ = 1;
        return;
    }
    ++hold_;
    // The darkness swings between about 0.7 and 0.5, some five ticks of 0.04 each way; the bounds
    // are tested after the step, so it can pass them slightly.
    dark.alpha += pulseDown_ ? -kPulse : kPulse;
    if (dark.alpha <= kDarkLow) pulseDown_ = false;
    if (dark.alpha >= kDarkPeak) pulseDown_ = true;
    if (hold_ >= kHoldTicks) endSpotlight();
}

// The order matters: banner and text return to the army before the layer is emptied, or they would
// be removed with its other children. The host is told last, when the timer is stopped, the caster
// visible again and the state reset.
void BattleArmy::endSpotlight() {
    spotTimer_->stop();
    for (Node* p : {static_cast<Node*>(banner_.get()), static_cast<Node*>(nameText_.get())}) {
        if (!p) continue;
        adopt(*p);
        p->visible = false;
    }
    if (Node* c = copy_.get()) c->disPose();
    if (Node* c = startClip_.get()) c->disPose();
    if (Node* layer = layer_.get()) layer->removeChildren();
    if (caster_) caster_->visible = true;
    caster_ = nullptr;
    hold_ = 0;
    if (SpotlightHost* host = host_.get()) host->lightthis();
}

// Plays nothing unless both copies could be built, so one never appears without the other.
void BattleArmy::playEffect(const std::string& clipName, Point twiceAt, Point thriceAt, bool mirrored) {
    auto twice = battleClip(clipName);
    auto thrice = battleClip(clipName);
    if (!twice || !thrice) return;
    auto setUp = [&](MovieClip& c, double scale, Point at) {
        c.setLoop(false);
        c.setScale(scale);
        // Set after setScale, which would otherwise overwrite the flip; only the vertical axis is
        // turned over.
        if (mirrored) c.scaleY = -scale;
        c.moveTo(at.x, at.y);
        c.touchable = false;
        c.play(1);
    };
    setUp(*twice, 2, twiceAt);
    setUp(*thrice, 3, thriceAt);
    // The larger copy is added first and so lies under the smaller one.
    auto& big = addChild(std::move(thrice));
    auto& small = static_cast<MovieClip&>(addChild(std::move(twice)));
    Handle<Node> bigHandle = big.handle<Node>();
    Handle<MovieClip> smallHandle = small.handle<MovieClip>();
    // The smaller copy decides the end: at its last frame, or if it is already gone, both are
    // disposed. The done flag keeps the listener idle on later frames.
    listen(Loop::current().enterFrame(), [bigHandle, smallHandle, done = false]() mutable {
        if (done) return;
        MovieClip* c = smallHandle.get();
        if (c && c->currentFrame() != c->totalFrames()) return;
        done = true;
        if (c) c->disPose();
        if (Node* b = bigHandle.get()) b->disPose();
    });
}

}  // namespace orl::game
