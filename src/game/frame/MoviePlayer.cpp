/*
 * Loads both movie packs at once, then walks through stage_ from 0 to 3 on the shared movie layer,
 * GameConst::classicSprite. Loading leads to the first clip, taps on it lead to the second, and
 * the last tap there ends the run. A per-frame callback watches the frame numbers, because the
 * stops fall at places in the clips' timelines. Taps and frames meet in passed_ and takingTaps_:
 * the frame side halts the clip and opens it for one tap, the tap side closes it and plays on.
 */
#include "frame/MoviePlayer.h"

#include "foundation/tools/GameConst.h"
#include "foundation/tools/GameSound.h"
#include "frame/FramePictures.h"
#include "platform/core/Log.h"
#include "platform/core/Loop.h"
#include "platform/packs/AssetLibrary.h"
#include "platform/packs/MovieClip.h"
#include "platform/packs/PackManager.h"
#include "uicontrol/LoadingWin.h"

namespace orl::game {

namespace {
// The movie files: a pack each, "assets/01" and "assets/02", whose clip has the pack's name.
constexpr const char* kFirst = "01";
constexpr const char* kSecond = "02";
constexpr const char* kInner = "playing";
}  // namespace

MoviePlayer::MoviePlayer(double screenW, double screenH, std::function<void()> done)
    : screenW_(screenW > 0 ? screenW : kFirstW),
      screenH_(screenH > 0 ? screenH : kFirstH),
      done_(std::move(done)),
      library_(std::make_unique<AssetLibrary>()) {
    // The sound starts before the layer is looked up, so it plays even when there is no movie
    // layer to load for.
    if (GameSound* sound = GameConst::gameSound.get()) sound->play("create");
    Node* classic = GameConst::classicSprite.get();
    if (!classic) {
        log::warn("no movie layer for the opening movies");
        return;
    }
    // The movies animate on the movie layer, apart from the scene's packs.
    library_->init(*classic);
    packs_ = std::make_shared<PackManager>(1, false, *library_);
    packs_->enqueue(kFirst, {framePath(std::string("assets/") + kFirst)}, kFramesPerSecond);
    packs_->enqueue(kSecond, {framePath(std::string("assets/") + kSecond)}, kFramesPerSecond);
    packs_->loadQueue(whileAlive([this](double ratio) {
                          if (ratio >= 1) loaded();
                      }),
                      [](const std::string& why) { log::warn("opening movie: {}", why); });
}

MoviePlayer::~MoviePlayer() {
    frames_.reset();
    if (stage_ == 1 || stage_ == 2) clearClassic();
}

void MoviePlayer::loaded() {
    // Progress may report a ratio of 1 more than once; the stage check keeps a later report from
    // starting the first movie again.
    if (stage_ != 0) return;
    if (!packs_->hasPack(kFirst) || !packs_->hasPack(kSecond)) {
        log::warn("opening movies are missing");
        return;
    }
    if (LoadingWin* cover = GameConst::loadingWin.get()) cover->stopLoading(false);
    showFirst();
}

void MoviePlayer::showFirst() {
    Node* classic = GameConst::classicSprite.get();
    auto clip = packs_->buildMovieClip(kFirst);
    if (!classic || !clip) return;
    clip->name = "movie01";
    // Width and height scale apart, so the picture fills the screen whatever its shape. On a 720
    // by 1280 screen this movie keeps its size, and the second, 640 by 960, is stretched by 1.125
    // across and about 1.33 down.
    clip->scaleX = screenW_ / kFirstW;
    clip->scaleY = screenH_ / kFirstH;
    clip->setLoop(false);
    listen(clip->touch(), [this](TouchEvent& e) {
        if (e.phase == TouchEvent::Phase::Ended) tapFirst();
    });
    first_ = &static_cast<MovieClip&>(classic->addChild(std::move(clip)));
    first_->play(1);
    stage_ = 1;
    frames_ = Loop::current().enterFrame().connect(whileAlive([this] { frame(); }));
}

void MoviePlayer::tapFirst() {
    if (stage_ != 1) return;
    // Before the last frame a tap only jumps there and holds it; a tap on the last frame moves on,
    // whether the movie was skipped or ran out by itself.
    if (first_->currentFrame() < first_->totalFrames()) {
        first_->stop(first_->totalFrames());
        return;
    }
    clearClassic();
    first_ = nullptr;
    showSecond();
}

void MoviePlayer::showSecond() {
    Node* classic = GameConst::classicSprite.get();
    auto clip = packs_->buildMovieClip(kSecond);
    if (!classic || !clip) return;
    clip->name = "movie02";
    clip->scaleX = screenW_ / kSecondW;
    clip->scaleY = screenH_ / kSecondH;
    listen(clip->touch(), [this](TouchEvent& e) {
        if (e.phase == TouchEvent::Phase::Ended) tapSecond();
    });
    second_ = &static_cast<MovieClip&>(classic->addChild(std::move(clip)));
    // The outer clip is held on its first frame, since the timeline with the pauses belongs to the
    // inner clip found inside it.
    second_->stop(1);
    playing_ = dynamic_cast<MovieClip*>(second_->findByName(kInner));
    if (!playing_) {
        log::warn("the second opening movie has no inner clip \"{}\"", kInner);
        return;
    }
    playing_->setLoop(false);
    playing_->play(1);
    stage_ = 2;
    passed_ = 0;
    takingTaps_ = false;
}

void MoviePlayer::frame() {
    if (stage_ == 1) {
        if (first_ && first_->currentFrame() >= first_->totalFrames()) first_->stop(first_->totalFrames());
        return;
    }
    if (stage_ != 2 || takingTaps_ || !playing_) return;
    // passed_ is the index of the next pause. At frame 20 with passed_ 0 the clip halts, passed_
    // becomes 1, and frame 29 is the next to wait for.
    if (passed_ < static_cast<int>(kPauses.size()) && playing_->currentFrame() == kPauses[passed_]) {
        playing_->stop(kPauses[passed_]);
        ++passed_;
        takingTaps_ = true;
    }
}

void MoviePlayer::tapSecond() {
    if (stage_ != 2 || !takingTaps_) return;
    takingTaps_ = false;
    if (passed_ < static_cast<int>(kPauses.size())) {
        // takingTaps_ is set only after passed_ was raised, so the index is at least 0. Playing on
        // from one past the pause, 21 after 20, leaves the halted frame behind.
        playing_->play(kPauses[passed_ - 1] + 1);
        return;
    }
    playing_->stop(playing_->totalFrames());
    frames_.reset();
    clearClassic();
    second_ = playing_ = nullptr;
    // The movies are not shown again: their pictures go with the nodes that drew
    // them, instead of waiting on the GPU through the prologue for role creation.
    packs_->purge();
    stage_ = 3;
    // The completion is moved into a local, so it outlives this player if it destroys it. The
    // stage is already 3 by then, so the destructor leaves alone whatever the completion has put
    // on the movie layer.
    if (auto done = std::move(done_)) done();
}

void MoviePlayer::clearClassic() {
    // This empties the whole layer, not just the movie's clip, so pointers to the clips are stale
    // once it returns.
    if (Node* classic = GameConst::classicSprite.get()) classic->removeChildren();
}

}  // namespace orl::game
