/*
 * Builds a display layer in two steps, then alternates between showing and hiding it. The
 * constructor creates a timer and posts the picture load; the visible parts exist only once that
 * posted step has run, so code that touches them checks for this first. playLoading shows what is
 * built and then runs the caller's work, and stopLoading hides it again and stops the timer. The
 * first hiding after the parts exist clears firstTime_, and only later showings get a partner clip
 * and start the timer.
 */
#include "uicontrol/LoadingWin.h"

#include <array>

#include "foundation/tools/AssetPaths.h"
#include "foundation/tools/GameConst.h"
#include "foundation/tools/Panels.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Timer.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/io/Files.h"
#include "platform/packs/MovieClip.h"
#include "platform/packs/PackManager.h"
#include "platform/packs/PictureFile.h"
#include "platform/packs/Pictures.h"
#include "uicontrol/TextStyle.h"

namespace orl::game {

namespace {
constexpr Rect kPictureArea{-5, 0, 730, 1280};
// Both lines span x 40 to 680, so their centred text sits round x 360, the same x as the
// animation.
constexpr Rect kTipLine{40, 1060, 640, 40};
constexpr Rect kLoadingLine{40, 1110, 640, 40};
constexpr Point kAnimation{360, 1010};
constexpr double kAnimationScale = 2;
constexpr double kTextSize = 24;
// A dark rim keeps the light lines readable on the title's sky and road as on black.
constexpr int kRimColour = 0x3a2418;
constexpr double kRimBlur = 3, kRimStrength = 6;

// The declared size must match the entries: a larger one would leave null pointers at the end, and
// building a std::string from null is undefined.
constexpr std::array<const char*, 14> kTips = {
    "首次十连抽必出金色伙伴！",
    "竞技勋章可以用来招募伙伴！",
    "农场种植时间只有4个小时，记得及时收获",
    "黑龙谷会产出木材、魂戒、宝石等稀有资源",
    "竞技场胜利有机会获得钻石",
    "试炼塔每层都会获得宝石",
    "放学别走会获得各种稀有物品",
    "解雇时点击多个伙伴即可解雇他们",
    "布阵越靠前的伙伴越容易释放技能",
    "无论你是否在线，都将获得金币和经验",
    "放学别走还可能获得伙伴包哟",
    "勇者之城可以获得大量勇气勋章",
    "别忘了每天领取狼牙榜的奖励",
    "解雇金色伙伴可以获得闪金英雄石的哦",
};
// Each id completes a clip name: "504" gives "mc_juese_504".
constexpr std::array<const char*, 9> kAnimations = {"102", "220", "424", "504", "513", "244", "233", "507", "537"};

TextFormat lineFormat() {
    return TextStyle(kTextSize, 0xfdf3d7).centred().oneLine();
}
}  // namespace

LoadingWin::LoadingWin() {
    name = "LoadingWin";
    // Only created here; playLoading starts it.
    watchdog_ = &makeTimer(kWatchdogMs, 1, [] {
        if (MainWin* main = GameConst::mainwin.get()) main->reStart();
    });
    // The picture arrives on a later step, never inside the constructor.
    const std::filesystem::path file = AssetPaths::resolve(kPicture);
    Loop::current().post(whileAlive([this, file] {
        TexturePtr texture;
        std::string error;
        if (auto bytes = files::read(file)) {
            if (auto picture = decodePicture(*bytes, &error)) {
                texture = std::make_shared<Texture>(picture->width, picture->height, std::move(picture->pixels),
                                                    file.filename().string());
                texture->setSource(std::make_shared<PictureFile>(file, picture->width, picture->height));
            }
        } else {
            error = "cannot be read";
        }
        if (!texture) log::problemOnce("loading-picture", fmt::format("{}: {}", file.string(), error));
        // Called with a null texture too, so a picture that cannot be read or decoded still leaves
        // the layer built, only without its image.
        pictureArrived(texture);
    }));
}

void LoadingWin::pictureArrived(const TexturePtr& texture) {
    picture_ = &add<Image>(texture ? TextureRegion::whole(texture) : TextureRegion{});
    picture_->setSize(kPictureArea.w, kPictureArea.h);
    picture_->moveTo(kPictureArea.x, kPictureArea.y);
    // Must follow the assignment of picture_, which buildParts hides together with the text lines.
    buildParts();
}

void LoadingWin::buildParts() {
    animHolder_ = &add<Node>();
    animHolder_->moveTo(kAnimation.x, kAnimation.y);
    tipLine_ = &add<TextField>(kTipLine.w, kTipLine.h, "", lineFormat());
    tipLine_->moveTo(kTipLine.x, kTipLine.y);
    loadingLine_ = &add<TextField>(kLoadingLine.w, kLoadingLine.h, "", lineFormat());
    loadingLine_->moveTo(kLoadingLine.x, kLoadingLine.y);
    tipLine_->filters =
        loadingLine_->filters = {Filter::glow(Color::rgb(kRimColour), kRimBlur, kRimBlur, kRimStrength)};
    picture_->visible = tipLine_->visible = loadingLine_->visible = false;
    built_ = true;
}

const std::string& LoadingWin::tip() const {
    // Static, so the returned reference stays valid when no tip line exists yet.
    static const std::string none;
    return tipLine_ ? tipLine_->text() : none;
}

// Runs at most one of the two functions: callback when isOver is set, otherwise init. An empty one
// is skipped.
void LoadingWin::playLoading(std::function<void()> init, bool isOver, std::function<void()> callback) {
    Random& random = Loop::current().random();
    if (!firstTime_ && built_) {
        animHolder_->removeChildren();
        const std::string id = kAnimations[static_cast<std::size_t>(random.range(0, kAnimations.size() - 1))];
        if (GameConst::packassets)
            if (auto clip = GameConst::packassets->buildMovieClip("mc_juese_" + id)) {
                clip->setScale(kAnimationScale);
                clip->play("play");
                animHolder_->addChild(std::move(clip));
            }
        // A second showing while shown keeps the running count.
        watchdog_->start();
    }
    // Kept for stopLoading, which starts the walking host only after a showing with isOver false.
    isOver_ = isOver;
    visible = true;
    shown_ = true;
    if (built_) {
        picture_->visible = tipLine_->visible = loadingLine_->visible = true;
        const std::string tipText = kTips[static_cast<std::size_t>(random.range(0, kTips.size() - 1))];
        tipLine_->setText("tips:" + tipText);
        loadingLine_->setText("加载中......请稍等！");
    }
    init_ = std::move(init);
    callback_ = std::move(callback);
    if (MainWin* main = GameConst::mainwin.get()) main->closeBottomBtn();
    // The local copy keeps the running function alive if it calls playLoading, which replaces both
    // members. It runs last so that a stopLoading made inside it finds the showing complete and is
    // not undone afterwards.
    auto run = isOver_ ? callback_ : init_;
    if (run) run();
}

void LoadingWin::stopLoading(bool showBottom) {
    if (built_) {
        picture_->visible = tipLine_->visible = loadingLine_->visible = false;
        // The partner of this showing goes with the layer rather than dancing on over the screen.
        animHolder_->removeChildren();
    }
    visible = false;
    shown_ = false;
    MainWin* main = GameConst::mainwin.get();
    if (!isOver_ && main && main->nowPanel() == Panels::MAIN)
        if (WalkingHost* walking = GameConst::walkingpanel.host()) walking->start();
    if (main) {
        if (showBottom)
            main->showBottomBtn();
        else
            main->closeBottomBtn();
    }
    // A hiding before the parts exist leaves firstTime_ set, so the change of backdrop waits for a
    // hiding after the build.
    if (firstTime_ && built_) {
        firstTime_ = false;
        // From the first hiding on, the backdrop is black.
        picture_->color = Color::rgb(0);
    }
    // Without this, a preparation that finished in time would still be followed by the restart.
    watchdog_->stop();
}

}  // namespace orl::game
