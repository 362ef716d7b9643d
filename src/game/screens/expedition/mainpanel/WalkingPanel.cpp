/*
 * Runs the walking scene of the main screen: partners stay in a column while monsters climb
 * towards them and are struck. One timer spawns monsters, one moves them and the coin, and a third
 * exchanges walkers when the formation is too large to show whole. A monster at the hit line goes
 * to strike, which starts its own hit motion, and it comes back through removeMon when its flight
 * ends. Every so many strikes a coin flies up and makes the title strip's gold pulse. update
 * clears the monsters, stops the timers and rebuilds.
 */
#include "screens/expedition/mainpanel/WalkingPanel.h"

#include <algorithm>

#include "foundation/date/SocketData.h"
#include "foundation/tools/GameConst.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Text.h"
#include "platform/core/Timer.h"
#include "platform/io/Xml.h"
#include "platform/packs/MovieClip.h"
#include "screens/expedition/mainpanel/Map.h"
#include "screens/expedition/mainpanel/TitlePanel.h"
#include "screens/expedition/mainpanel/WalkingMon.h"
#include "screens/expedition/mainpanel/WalkingRole.h"
#include "uicontrol/ExpeditionArt.h"

namespace orl::game {

namespace {
constexpr double kMonsterSpread = 50;  // d of 50 to 99 px off the centre line
constexpr double kStartSpread = 50;    // e of 0 to 49 px about the start line
constexpr double kSwapChance = 4;      // a walker changes on one draw in four
constexpr double kStepBase = 5;
constexpr double kFlightRise = 20;

MovieClip* addEffect(Node& layer, const char* name) {
    auto clip = expedition::effectClip(name);
    if (!clip) return nullptr;
    clip->setScale(WalkingPanel::kEffectScale);
    return &static_cast<MovieClip&>(layer.addChild(std::move(clip)));
}

// Reads the comma-separated list from the map data loaded at the time of the call and keeps only
// positive ids, so blank entries cannot become monsters.
std::vector<int> monsterIds() {
    std::vector<int> ids;
    if (!GameConst::mapXml) return ids;
    for (const auto& part : text::split(GameConst::mapXml->select("//monids").text().as_string(), ","))
        if (int id = text::toInt(part); id > 0) ids.push_back(id);
    return ids;
}
}  // namespace

WalkingPanel::WalkingPanel() {
    name = "WalkingPanel";
    touchable = false;
    GameConst::walkingpanel.set(*this);
    SocketData* data = GameConst::socketData.get();
    // The model counts maps from 1 and the backdrop gets an index from 0: current map 3 passes 2.
    // Without a model the first map is used.
    map_ = &add<Map>((data ? data->getNowMap() : 1) - 1, 1, false);
    map_->setHome(this);
    map_->touchable = false;

    // The scene's layers, once, on the backdrop's middle layer.
    auto& units = add<Node>();
    units_ = &units;
    walkerLayer_ = &units.add<Node>();
    monsterLayer_ = &units.add<Node>();
    auto& flashHolder = add<Node>();
    flash_ = &flashHolder;
    blade_ = addEffect(flashHolder, "mc_daoguang");
    if (blade_) blade_->moveTo(kFlashAt.x, kFlashAt.y);
    flash_->visible = false;
    sparks_ = &add<Node>();
    sparks_->name = "chuPengSprite";
    auto& coinHolder = add<Node>();
    coin_ = addEffect(coinHolder, "mc_texiao_jinbi");
    if (coin_) {
        coin_->visible = false;
        coin_->setLoop(false);
    }
    for (Node* layer : {units_, flash_, sparks_, &coinHolder}) map_->addCenterSprite(*layer);

    // The timers must exist before chooseWalkers, which may start the swap timer, and before
    // start, which runs the other two.
    spawn_ = &makeTimer(kSpawnFirstMs, 0, [this] { spawn(); });
    move_ = &makeTimer(kMoveMs, 0, [this] { moveTick(); });
    swap_ = &makeTimer(kSwapMs, 0, [this] { swapTick(); });
    chooseWalkers();
    start();
}

double WalkingPanel::spawnPeriod() const {
    return spawn_->delay();
}

bool WalkingPanel::swapping() const {
    return swap_->running();
}

void WalkingPanel::start() {
    spawn_->start();
    move_->start();
    map_->runMap();
}

// Replaces all walkers with ones from the current formation. Empty parts are removed first, since
// splitting an empty or unevenly separated list could leave entries that name no partner.
void WalkingPanel::chooseWalkers() {
    for (auto* w : walkers_) w->disPose();
    walkers_.clear();
    SocketData* data = GameConst::socketData.get();
    formation_ = data ? text::split(data->getNowbattleids(), ",") : std::vector<std::string>{};
    formation_.erase(std::remove(formation_.begin(), formation_.end(), std::string()), formation_.end());
    std::vector<std::size_t> picks;
    if (formation_.size() <= kMaxWalkers) {
        for (std::size_t i = 0; i < formation_.size(); ++i) picks.push_back(i);
    } else {
        Random& rnd = Loop::current().random();
        // Redraws until the positions differ. This ends because the formation here holds more
        // entries than there are places; with fewer it would loop forever.
        while (picks.size() < kMaxWalkers) {
            auto p = static_cast<std::size_t>(rnd.range(0, static_cast<int>(formation_.size()) - 1));
            if (std::find(picks.begin(), picks.end(), p) == picks.end()) picks.push_back(p);
        }
    }
    for (std::size_t i = 0; i < picks.size(); ++i) {
        // The first walker stands lowest and is drawn in front of the others.
        auto& w = walkerLayer_->addAt<WalkingRole>(0, text::toInt(formation_[picks[i]]));
        w.moveTo(kCentreX + kWalkerOffset, kFirstWalkerY - kWalkerPitch * static_cast<double>(i));
        walkers_.push_back(&w);
    }
    // A formation that fits is already shown whole, so only a larger one needs exchanges.
    if (formation_.size() > kMaxWalkers) swap_->start();
}

void WalkingPanel::spawn() {
    // A covered screen skips this spawn but leaves the timer running, so the next period tries
    // again.
    if (!expedition::mainScreenShown()) return;
    const auto ids = monsterIds();
    Random& rnd = Loop::current().random();
    if (!ids.empty()) {
        const int roleid = ids[static_cast<std::size_t>(rnd.range(0, static_cast<int>(ids.size()) - 1))];
        auto& mon = monsterLayer_->add<WalkingMon>(roleid, sparks_->handle<Node>());
        const double r = rnd.range(0, 9);
        const bool right = rnd.range(0, 1) == 0;
        const double yStep = rnd.range(0, 1) == 0 ? -kFlightRise : kFlightRise;
        // The flight is fixed at birth but used only after the hit. The sideways step is 5 to 14
        // px a frame, and the spin takes the opposite sign to it.
        if (right)
            mon.setFlight(kStepBase + r, yStep, -WalkingMon::kSpinDegrees);
        else
            mon.setFlight(-(kStepBase + r), yStep, WalkingMon::kSpinDegrees);
        const double d = kMonsterSpread + rnd.range(0, 49);
        const double w = mon.width();
        if (rnd.range(0, 1) == 0) {
            // Half the width is taken off so that the figure's middle, not its left edge, lies d
            // px from the centre line. The spark offset gets the opposite sign, pointing back to
            // the walkers.
            mon.x = kCentreX - w / 2 + d;
            mon.setStartX(-d);
        } else {
            mon.x = kCentreX - w / 2 - d;
            mon.setStartX(d);
        }
        const double e = rnd.range(0, static_cast<int>(kStartSpread) - 1);
        mon.y = rnd.range(0, 1) == 0 ? kStartY + e : kStartY - e;
        monsters_.push_back(&mon);
    } else {
        log::problemOnce("walking-monids", "the current map file names no monsters");
    }
    // A fresh delay is drawn after each spawn, so monsters do not arrive at an even beat.
    spawn_->setDelay(kSpawnMs + rnd.range(0, 999));
}

void WalkingPanel::moveTick() {
    if (!expedition::mainScreenShown()) return;
    for (auto* mon : std::vector<WalkingMon*>(monsters_)) {
        // Struck monsters stay in the list until their flight ends, but their own frame handler
        // moves them now; going on here would also strike them again.
        if (mon->isBuy()) continue;
        mon->y -= kMonsterStep;
        if (mon->y <= kHitLine) strike(*mon);
    }
    // The coin first plays in place, and from the flight frame on it moves by a fixed step each
    // tick. Reaching the top hides it, clears both flags and starts the gold pulse.
    if (coin_ && coinShown_ && !coinFlying_ && coin_->currentFrame() >= kCoinFlightFrame) coinFlying_ = true;
    if (coin_ && coinFlying_) {
        coin_->x += kCoinStep.x;
        coin_->y += kCoinStep.y;
        if (coin_->y <= kCoinTop) {
            coin_->stop(1);
            coin_->visible = false;
            coinShown_ = coinFlying_ = false;
            if (TitlePanel* title = GameConst::titlePanel.get()) title->getGoldShow();
        }
    }
}

void WalkingPanel::strike(WalkingMon& mon) {
    // The flash is put out by the monster itself once its flight leaves the band around the path.
    flash_->visible = true;
    if (blade_) blade_->play(1);
    addExps();
    mon.buybuy(whileAlive([this](WalkingMon& gone) { removeMon(gone); }), flash_->handle<Node>());
}

void WalkingPanel::addExps() {
    for (auto* w : walkers_) w->addExp();
    // The count is tested before it is raised, so the very first strike already shows a coin. A
    // coin still in flight is sent back to the start.
    if (hits_ % kCoinEvery == 0 && coin_) {
        coin_->moveTo(kCentreX, kFirstWalkerY);
        coin_->visible = true;
        coin_->play(1);
        coinShown_ = true;
        coinFlying_ = false;
    }
    hits_ = text::addSat(hits_, 1);
}

void WalkingPanel::removeMon(WalkingMon& mon) {
    // The pointer leaves the list before the monster is disposed of, so moveTick cannot meet a
    // dead one.
    monsters_.erase(std::remove(monsters_.begin(), monsters_.end(), &mon), monsters_.end());
    sparks_->removeChildren();
    mon.disPose();
}

void WalkingPanel::swapTick() {
    if (!expedition::mainScreenShown() || walkers_.empty() || formation_.empty()) return;
    Random& rnd = Loop::current().random();
    // Rounds repeat until one walker draws 0, so each tick changes one walker. The check for empty
    // lists above matters: with no walkers this loop would never end. The new id comes from the
    // whole formation and may match a partner already walking.
    for (;;) {
        for (auto* w : walkers_) {
            if (rnd.range(0, static_cast<int>(kSwapChance) - 1) != 0) continue;
            const auto& id =
                formation_[static_cast<std::size_t>(rnd.range(0, static_cast<int>(formation_.size()) - 1))];
            w->resetMy(text::toInt(id));
            return;
        }
    }
}

void WalkingPanel::update() {
    monsterLayer_->removeChildren();
    monsters_.clear();
    sparks_->removeChildren();
    spawn_->stop();
    move_->stop();
    // Stopped here because chooseWalkers only ever starts it: if the formation has shrunk to fit,
    // the exchanges must not carry on.
    swap_->stop();
    build();
}

void WalkingPanel::build() {
    map_->resetPanel();
    chooseWalkers();
    start();
}

void WalkingPanel::reclaimBackdrop() {
    // A battle borrowed the backdrop; it comes back under the scene's other layers.
    if (map_->parent() != this) adopt(*map_, 0);
}

// The backdrop must be back in this panel before update, which resets it and sets it running.
void WalkingPanel::resetPanel() {
    reclaimBackdrop();
    update();
}

}  // namespace orl::game
