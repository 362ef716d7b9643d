/*
 * Plays the opening clip, watches it frame by frame, and hands over to the fight after a short
 * wait. showStart can be called for each battle: it resets the wait and subscribes again, check
 * detects the last frame, and over runs the callback.
 */
#include "screens/battle/BattleStartMov.h"

#include <exception>

#include "foundation/tools/GameConst.h"
#include "platform/core/Log.h"
#include "platform/core/Loop.h"
#include "platform/core/Timer.h"
#include "platform/packs/MovieClip.h"
#include "platform/packs/PackManager.h"

namespace orl::game {

namespace {
constexpr const char* kClip = "mc_battleStart";
constexpr double kCentreX = 360;
constexpr double kCentreY = 640;
}  // namespace

BattleStartMov::BattleStartMov(std::function<void()> onOver, std::function<void()> onFail)
    : onOver_(std::move(onOver)), onFail_(std::move(onFail)) {
    name = "BattleStartMov";
    touchable = false;
    if (auto& packs = GameConst::battlestartpackassets) {
        if (auto clip = packs->buildMovieClip(kClip)) {
            clip->setLoop(false);
            clip->moveTo(kCentreX, kCentreY);
            clip_ = &static_cast<MovieClip&>(addChild(std::move(clip)));
        }
    }
    if (!clip_) log::problemOnce("clip:" + std::string(kClip), "the battle's start clip is missing");
    wait_ = &makeTimer(kWaitMs, 1, [this] { over(); });
}

void BattleStartMov::showStart() {
    visible = true;
    waiting_ = false;
    // Cancels a wait still pending from an earlier start, which would otherwise open the fight too
    // early.
    wait_->reset();
    if (clip_) clip_->play(1);
    frames_ = Loop::current().enterFrame().connect(whileAlive([this] {
        if (onStage()) check();
    }));
}

void BattleStartMov::check() {
    // The clip may stay on its last frame during the wait, so without this test every frame would
    // start the timer again.
    if (waiting_) return;
    // Without its clip the start waits only the half second.
    if (clip_ && clip_->currentFrame() != clip_->totalFrames()) return;
    waiting_ = true;
    wait_->start();
}

void BattleStartMov::over() {
    // Unsubscribed before waiting_ is cleared, or the next frame would find the clip finished and
    // begin a second wait.
    frames_.reset();
    waiting_ = false;
    try {
        if (onOver_) onOver_();
    } catch (const std::exception& e) {
        log::warn("the battle could not start: {}", e.what());
        if (onFail_) onFail_();
    }
}

void BattleStartMov::onDispose() {
    frames_.reset();
}

}  // namespace orl::game
