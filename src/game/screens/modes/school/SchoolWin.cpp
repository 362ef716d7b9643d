/*
 * Runs one hit at a time, from touch through request and clip to release. onTouch() turns a swipe
 * into a velocity; hit() lowers blood_ at once, sends the request, starts the clip and closes
 * swipesOn_. The reply and the clip then run side by side: hitAnswered() takes the tries and the
 * award from the model, while watch() follows the clip each frame until endWatch() opens swipes
 * again. During a hit blood_ is the screen's own forecast, which endWatch() replaces with the
 * model's count. With no clip, watch() ends the hit on the next frame.
 */
#include "screens/modes/school/SchoolWin.h"

#include <algorithm>
#include <cmath>

#include "foundation/date/SocketData.h"
#include "foundation/tools/DialogFactories.h"
#include "foundation/tools/GameConst.h"
#include "foundation/tools/MainWin.h"
#include "foundation/tools/Reach.h"
#include "platform/core/Log.h"
#include "platform/core/Loop.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/packs/MovieClip.h"
#include "platform/packs/PackManager.h"
#include "protocol/socket/GameSocket.h"
#include "screens/modes/ModeParts.h"
#include "screens/modes/school/SchoolGoods.h"
#include "uicontrol/FunctionNomaTop.h"
#include "uicontrol/HelpButton.h"
#include "uicontrol/MyButton.h"
#include "uicontrol/PartnerBaidi.h"
#include "uicontrol/SharedTextures.h"
#include "uicontrol/TextStyle.h"
#include "uicontrol/UIButton.h"

namespace orl::game {

using reach::root;

namespace {
constexpr int kHelpCode = 8;
constexpr int kFullHealth = 100;
constexpr int kOrdinaryHit = 1, kSteelHit = 3;
constexpr double kBarH = 36;
constexpr double kClipScale = 2.4;
constexpr Point kClipAt{360, 760};
constexpr Point kLeftStart{150, 970}, kRightStart{530, 970};
// Far below the 1280 high screen, so the award comes into sight late: at 24 a frame its top
// reaches 1280 after 70 frames and it stops at 860 after 88.
constexpr Point kRiseStart{295, 2960};
constexpr double kRiseStop = 860, kRiseSpeed = 24;
constexpr const char* kNoOrdinary = "普通手套数量不足！";
constexpr const char* kNoSteel = "钢铁手套数量不足！";
constexpr const char* kTooSoft = "请大力一点，不让我爽，我是不会给你东西的！";

TextFormat countFormat() {
    return TextStyle(26, 0x3a2418).bold().centred().oneLine();
}

// True when the node lies in a help popup (its drags are no swipes).
bool inPopup(const Node* n) {
    for (; n; n = n->parent())
        if (n->name == "WanfaHelpWin") return true;
    return false;
}
}  // namespace

SchoolWin::SchoolWin() {
    name = "SchoolWin";
    GameConst::school = handle<SchoolWin>();
    askState();
    build();
    if (MainWin* main = root()) main->initOver(false);
}

void SchoolWin::build() {
    // The backdrop takes the touches of the open floor, so that swipes reach the screen.
    ModeParts::backdrop(*this, "schoolbg").touchable = true;
    top_ = &add<FunctionNomaTop>(FunctionNomaTop::SCHOOL);

    auto& head = add<Image>(sharedTexture("headimg"));
    head.moveTo(40, 160);
    auto& track = add<PartnerBaidi>(kBarWidth + 10, kBarH + 10, "bar_track");
    track.moveTo(145, 181);
    barMask_ = &add<Node>();
    barMask_->moveTo(150, 186);
    barMask_->setClipRect(Rect{0, 0, kBarWidth, kBarH});
    bar_ = &barMask_->add<Image>(sharedTexture("schoolbar"));
    bar_->setSize(kBarWidth, kBarH);
    drawBar(0);
    auto& tips = add<Image>(sharedTexture("tips"));
    tips.touchable = false;
    tips.moveTo((ModeParts::kScreenW - tips.drawWidth()) / 2, 250);

    if (GameConst::schoolpackassets) {
        if (auto clip = GameConst::schoolpackassets->buildMovieClip("mc_fangxue")) {
            clip->setScale(kClipScale);
            clip->moveTo(kClipAt.x, kClipAt.y);
            clip->setLoop(true);
            clip->play("stop1");
            clip_ = &static_cast<MovieClip&>(addChild(std::move(clip)));
        }
    }
    if (!clip_) log::problemOnce("clip:mc_fangxue", "the school pack holds no clip mc_fangxue");

    // The two gloves in their frames, each with its count, and the bag.
    for (int k = 0; k < 2; ++k) {
        auto& frame = add<PartnerBaidi>(220, 160, "choosewin");
        frame.moveTo(40 + 240 * k, 1104);
        frame.touchable = false;
    }
    // Either button switches to the other glove, even the one already chosen; the first pictures
    // match glove_ starting as kOrdinary.
    ordinaryBtn_ = &add<MyButton>("handnomalchoose", [this] { chooseOther(); });
    ordinaryBtn_->moveTo(100, 1110);
    steelBtn_ = &add<MyButton>("hand", [this] { chooseOther(); });
    steelBtn_->moveTo(340, 1110);
    ordinary_ = &add<TextField>(220, 36, "", countFormat());
    ordinary_->moveTo(40, 1218);
    steel_ = &add<TextField>(220, 36, "", countFormat());
    steel_->moveTo(280, 1218);
    bag_ = &add<MyButton>("packagebtn", [this] { openBag(); });
    bag_->moveTo(560, 1130);

    helpButton(*this, {24, 90}, kHelpCode);
    ModeParts::backButton(*this, 582, 78, [] {
        if (MainWin* main = root()) main->LoadingBaozangAssets();
    });
    listen(touch(), [this](TouchEvent& e) { onTouch(e); });
    everyFrame([this] {
        if (watching_) watch();
    });
}

// The 0 asks for the state alone; hit() sends the same action with 1 for the ordinary glove or 2
// for the steel one.
void SchoolWin::askState() {
    if (GameSocket* socket = GameConst::socket.get())
        socket->send_Action3051(whileAlive([this] { enterAnswered(); }), 0);
}

void SchoolWin::enterAnswered() {
    retry_.answered([this] { askState(); },
                    [this] {
                        SocketData* m = GameConst::socketData.get();
                        if (!m) return;
                        free_ = m->FreeTime();
                        cost_ = m->CostTime();
                        blood_ = m->XunbaoBlood();
                        drawCounts();
                        drawBar(blood_);
                    });
}

void SchoolWin::drawCounts() {
    ordinary_->setText("普通手套 " + std::to_string(free_));
    steel_->setText("钢铁手套 " + std::to_string(cost_));
}

// Slides the bar left inside its mask by 4.56 for each missing point: 75 health gives x = -114 and
// shows 342 of 456. The clamp matters after a steel hit on 1 or 2 health, which leaves blood_
// negative.
void SchoolWin::drawBar(int health) {
    bar_->x = -(kFullHealth - std::clamp(health, 0, kFullHealth)) * (kBarWidth / kFullHealth);
}

bool SchoolWin::bagOpen() const {
    BagHost* bag = GameConst::packagePanel.host();
    return bag && bag->isOpened();
}

void SchoolWin::onTouch(TouchEvent& e) {
    if (bagOpen() || inPopup(e.target.get())) return;
    if (e.phase == TouchEvent::Phase::Began) {
        start_ = e.global;
        startMs_ = Loop::current().now();
        // Only the start of a swipe has to lie in the band; its lower edge at 1100 stays above the
        // glove buttons at 1110, so tapping them starts no swipe.
        started_ = e.global.y > kBandTop && e.global.y < kBandBottom;
        return;
    }
    if (e.phase != TouchEvent::Phase::Ended || !started_ || !swipesOn_) return;
    MainWin* main = root();
    // Checked before the length, so with no gloves left even a short tap gets the notice about
    // gloves.
    if (glove_ == kOrdinary ? free_ <= 0 : cost_ <= 0) {
        if (main) main->showTishi(glove_ == kOrdinary ? kNoOrdinary : kNoSteel);
        return;
    }
    started_ = false;
    const int turn = static_cast<int>(e.global.x - start_.x);
    // Only the sideways distance counts, cut to whole units: 100.9 becomes 100 and is too soft,
    // 101 or -101 hits.
    if (std::abs(turn) <= kMinTurn) {
        if (main) main->showTishi(kTooSoft);
        return;
    }
    // A swipe within one step still took time: no velocity from a zero duration.
    const double ms = std::max(1.0, Loop::current().now() - startMs_);
    hit(turn, turn / ms, (e.global.y - start_.y) / ms);
}

void SchoolWin::hit(int turn, double vx, double vy) {
    // The health is lowered before the reply, because the clip to play depends on whether this hit
    // knocks out: 3 health and a steel hit give 0, so knocking_ is set.
    blood_ -= glove_ == kOrdinary ? kOrdinaryHit : kSteelHit;
    if (GameSocket* socket = GameConst::socket.get())
        socket->send_Action3051(whileAlive([this, vx] { hitAnswered(vx); }), glove_ == kOrdinary ? 1 : 2);
    // Closed until endWatch(), so pendingVx_, answered_ and knocking_ belong to a single hit.
    swipesOn_ = false;
    knocking_ = blood_ <= 0;
    if (clip_) {
        // Without looping the clip stops at its end, which is what watch() waits for.
        clip_->setLoop(false);
        if (knocking_)
            clip_->play(kKnockOutFrame);
        else
            clip_->play(turn < 0 ? "atk2" : "atk1");
    }
    watching_ = true;
    answered_ = false;
    // The swipe's velocity carries the award item.
    pendingVx_ = vx, pendingVy_ = vy;
}

void SchoolWin::hitAnswered(double vx) {
    answered_ = true;
    SocketData* m = GameConst::socketData.get();
    if (!m) return;
    free_ = m->FreeTime();
    cost_ = m->CostTime();
    awardId_ = m->XunbaoAwardID();
    awardNum_ = m->XunbaoAwardNum();
    if (MainWin* main = root()) main->showGoodsGet({awardId_}, {awardNum_});
    if (!awardId_.empty()) {
        if (blood_ > 0) {
            const Point at = vx < 0 ? kLeftStart : kRightStart;
            auto& item = add<SchoolGoods>(text::toInt(awardId_), awardNum_, pendingVx_, pendingVy_);
            item.moveTo(at.x, at.y);
        } else {
            auto& item = add<SchoolGoods>(text::toInt(awardId_), awardNum_, 0, 0);
            item.moveTo(kRiseStart.x, kRiseStart.y);
            item.rise(kRiseStop, kRiseSpeed);
            // Kept as a handle because the item may release itself after its five seconds, before
            // watch() gets to it.
            knockItem_ = item.handle<SchoolGoods>();
        }
    }
    drawCounts();
    drawBar(blood_);
}

void SchoolWin::watch() {
    if (!clip_) {
        endWatch();
        return;
    }
    if (knocking_) {
        // Frames are looked at as reached or passed: a slow frame may skip one.
        const int f = clip_->currentFrame();
        if (f >= kAwardGoneFrame || !clip_->isPlaying())
            if (SchoolGoods* item = knockItem_.get()) item->disPose();
        if (f >= kKnockOutEnd || !clip_->isPlaying()) endWatch();
        return;
    }
    if (!clip_->isPlaying()) endWatch();
}

void SchoolWin::endWatch() {
    watching_ = false;
    const bool knocked = knocking_;
    knocking_ = false;
    if (clip_) {
        clip_->setLoop(true);
        clip_->play("stop1");
    }
    swipesOn_ = true;
    // The model's count takes over from the forecast; after a knock-out the bar has to be redrawn,
    // as hitAnswered() drew it empty.
    if (SocketData* m = GameConst::socketData.get()) blood_ = m->XunbaoBlood();
    if (knocked) {
        drawCounts();
        drawBar(blood_);
    }
    // A hit refused or cut short paid nothing: the counts come from the server again.
    if (!answered_ && ModeParts::lineFree()) {
        retry_.reset();
        askState();
    }
}

void SchoolWin::chooseOther() {
    glove_ = glove_ == kOrdinary ? kSteel : kOrdinary;
    ordinaryBtn_->upState(glove_ == kOrdinary ? "handnomalchoose" : "handnomal");
    steelBtn_->upState(glove_ == kOrdinary ? "hand" : "handchoose");
}

void SchoolWin::openBag() {
    // The factory may not be set, and then the tap does nothing.
    if (DialogFactories::openPackagePanel) DialogFactories::openPackagePanel(*this);
}

void SchoolWin::resetTitle() {
    top_->resetPanel();
}

// Asks the server anew, so the numbers shown change with the reply and not at once.
void SchoolWin::resetPanel() {
    if (MainWin* main = root()) main->closeBottomBtn();
    askState();
}

const std::string& SchoolWin::ordinaryText() const {
    return ordinary_->text();
}

const std::string& SchoolWin::steelText() const {
    return steel_->text();
}

double SchoolWin::barShown() const {
    return bar_->x + kBarWidth;
}

}  // namespace orl::game
