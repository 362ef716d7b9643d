/*
 * Shows the outcome of a fight and books its results as it does so. The constructor and resetPanel
 * both end in build, which lays out the tiles, puts the parts back at their start and calls
 * runSequence. That credits the goods of a win, plays the sound and runs the hook for the battle
 * mode before a single frame has been animated. Afterwards step drives winStep or loseStep until
 * the dimming reaches its end, and only then can a touch reach onClose_.
 */
#include "screens/battle/ResultPanel.h"

#include <algorithm>
#include <exception>

#include "foundation/date/SocketData.h"
#include "foundation/tools/GameConst.h"
#include "foundation/tools/GameSound.h"
#include "foundation/tools/ResultHooks.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "screens/battle/BattleNumber.h"
#include "screens/battle/GoodsSprtie.h"
#include "uicontrol/DialogFrame.h"
#include "uicontrol/PartnerBaidi.h"
#include "uicontrol/SharedTextures.h"
#include "uicontrol/YaosaiLogo.h"

namespace orl::game {

namespace {
constexpr double kScreenW = 720, kScreenH = 1280;
constexpr double kTitleScale = 2;
constexpr Point kWinTitleStart{750, 350};
// From 750 to 140 at 34 a frame takes 18 frames.
constexpr double kWinTitleStep = 34, kWinTitleStop = 140;
constexpr Point kLabelStart{810, 710};
constexpr double kLabelStep = 30, kLabelStop = 160;
constexpr Point kTileStart{830, 800};
constexpr double kTilePitch = 150, kTileStep = 30, kTileStop = 180;
constexpr Point kGoldStart{870, 550}, kExpStart{890, 630};
constexpr double kDigitStep = 30;
constexpr Point kPrompt{220, 1000};
constexpr double kPromptStart = 0.1, kPromptStep = 0.05;
constexpr Point kLoseTitle{160, 350};
constexpr Point kLoseBlock{160, 250};
constexpr double kLogosBelow = 340, kLogoAcross = 210, kLogoDown = 200;
constexpr int kLoseLogos[] = {YaosaiLogo::XUNBAO, YaosaiLogo::NONGCHANG, YaosaiLogo::QIANGHUA, YaosaiLogo::TUANDUI};

// Battle modes, as the battle screens number them.
constexpr int kStory = 0, kArena = 1, kValley = 3, kLadder = 4, kTower = 5;
// Story tasks of map m: 28 + 3(m - 1) to 30 + 3(m - 1), the last the boss.
constexpr int kBossTaskOfMapOne = 30;
// The boss of map 2 is therefore task 30 + 3 = 33.
constexpr int kTasksPerMap = 3;

// The mark that names a digit row, in the place a plus sign would take, ending
// just before the first digit.
constexpr double kMarkHeight = 34, kMarkRight = 26, kDigitHeight = 40;
void mark(Node& row, const char* texture) {
    auto& img = row.add<Image>(sharedTexture(texture));
    img.name = std::string(texture) + "Mark";
    img.touchable = false;
    // A texture without height keeps scale 1, since there is nothing to divide by.
    if (img.drawHeight() > 0) img.setScale(kMarkHeight / img.drawHeight());
    // The mark's right edge lands on 26: a texture 68 high and 60 wide is scaled by 0.5 and starts
    // at 26 - 30 = -4.
    img.moveTo(kMarkRight - img.drawWidth() * img.scaleX, (kDigitHeight - kMarkHeight) / 2);
}

Image& picture(Node& parent, const char* name, double scale = 1) {
    auto& img = parent.add<Image>(sharedTexture(name));
    img.name = name;
    img.setScale(scale);
    img.touchable = false;
    return img;
}
}  // namespace

ResultPanel::ResultPanel(bool won, std::function<void()> onClose, std::int64_t gold, std::int64_t exp,
                         const std::vector<std::string>& goodsIds, const std::vector<std::string>& goodsNums)
    : won_(won), onClose_(std::move(onClose)) {
    name = "ResultPanel";
    dim_ = &dialog::addDim(*this, 1, dialog::DimTouches::Pass);
    winTitle_ = &picture(*this, "zhandoushengli", kTitleScale);
    rewardLabel_ = &picture(*this, "goods");
    loseTitle_ = &picture(*this, "zhandoushibai", kTitleScale);
    prompt_ = &picture(*this, "mestxt");
    gold_ = &add<BattleNumber>();
    exp_ = &add<BattleNumber>();
    mark(*gold_, "coin");
    mark(*exp_, "exp");
    loseBlock_ = &add<Node>();
    for (std::size_t i = 0; i < std::size(kLoseLogos); ++i) {
        auto& logo = loseBlock_->add<YaosaiLogo>(kLoseLogos[i]);
        logo.touchable = false;
        logo.moveTo(kLogoAcross * static_cast<double>(i % 2), kLogosBelow + kLogoDown * static_cast<double>(i / 2));
    }
    // Tiles get a layer of their own so that build can remove them all and leave the rest of the
    // panel standing.
    tileLayer_ = &add<Node>();
    listen(touch(), [this](TouchEvent& e) { onTouch(e); });
    everyFrame([this] { step(); });
    GameConst::nowBossGoodsIds.clear();
    GameConst::nowBossGoodsNums.clear();
    build(gold, exp, goodsIds, goodsNums);
}

// Replays the whole panel for another result. It also credits a win's goods and runs the hook
// again, so call it once for each fight and not to refresh the view.
void ResultPanel::resetPanel(bool won, std::int64_t gold, std::int64_t exp, const std::vector<std::string>& goodsIds,
                             const std::vector<std::string>& goodsNums) {
    won_ = won;
    build(gold, exp, goodsIds, goodsNums);
}

void ResultPanel::build(std::int64_t gold, std::int64_t exp, const std::vector<std::string>& ids,
                        const std::vector<std::string>& nums) {
    tileLayer_->removeChildren();
    // Cleared together with the layer, since the list holds plain pointers to the removed tiles.
    tiles_.clear();
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // An id without a matching count gets a count of 0.
        auto& tile = tileLayer_->add<GoodsSprtie>(text::toInt(ids[i]), i < nums.size() ? text::toInt64(nums[i]) : 0);
        tile.visible = false;
        tiles_.push_back(&tile);
    }
    gold_->setNumer(gold, BattleNumber::RESULT);
    exp_->setNumer(exp, BattleNumber::RESULT);
    // A row stands only for an amount the fight paid: a "0" beside the coin
    // reads as a fight that earned nothing, whatever the tiles below say.
    goldPaid_ = gold > 0;
    expPaid_ = exp > 0;
    // Everything hidden and at its start, as a new panel would be.
    for (Node* n :
         {winTitle_, rewardLabel_, loseTitle_, loseBlock_, static_cast<Node*>(gold_), static_cast<Node*>(exp_)})
        n->visible = false;
    winTitle_->moveTo(kWinTitleStart.x, kWinTitleStart.y);
    rewardLabel_->moveTo(kLabelStart.x, kLabelStart.y);
    gold_->moveTo(kGoldStart.x, kGoldStart.y);
    exp_->moveTo(kExpStart.x, kExpStart.y);
    for (std::size_t i = 0; i < tiles_.size(); ++i)
        tiles_[i]->moveTo(kTileStart.x + kTilePitch * static_cast<double>(i), kTileStart.y);
    loseTitle_->moveTo(kLoseTitle.x, kLoseTitle.y);
    loseBlock_->moveTo(kLoseBlock.x, kLoseBlock.y);
    prompt_->moveTo(kPrompt.x, kPrompt.y);
    prompt_->alpha = kPromptStart;
    labelStopped_ = false;
    // Stays off until winStep or loseStep ends, so a touch can't close the panel in mid-show.
    touchable = false;
    runSequence();
}

void ResultPanel::runSequence() {
    GameSound* sound = GameConst::gameSound.get();
    if (won_) {
        // A win darkens from clear and a loss lightens from full, so each starts at the far end of
        // its fade.
        dim_->alpha = 0;
        winTitle_->visible = true;
        gold_->visible = goldPaid_;
        exp_->visible = expPaid_;
        rewardLabel_->visible = !tiles_.empty();
        for (GoodsSprtie* t : tiles_) {
            t->visible = true;
            // Credited at once and not when the tiles arrive, so a panel that is hidden right
            // after it is built has still paid out, as Battlewin relies on.
            credit(t->goodsId(), t->goodsNum());
        }
        if (sound) {
            sound->pause();
            sound->playEffect("win");
        }
    } else {
        dim_->alpha = 1;
        if (sound) {
            sound->pause();
            sound->playEffect("lose");
        }
    }
    winShow_ = won_;
    loseShow_ = !won_;
    runHook();
}

// Hands the count to the SocketData adder for the goods id: the prologue's 1608 with 22 goes to
// addPlayerGam1. An id outside the list, or no SocketData, adds nothing and returns false, which
// runSequence ignores, so such a tile is shown all the same.
bool ResultPanel::credit(std::int32_t goodsId, std::int64_t count) {
    SocketData* data = GameConst::socketData.get();
    if (!data) return false;
    switch (goodsId) {
        case 1601:
            data->addPlayerStone(count);
            return true;
        case 1602:
            data->addPlayerHunjie(count);
            return true;
        case 1605:
            data->addPlayerZuanhi(count);
            return true;
        case 1606:
            data->addPlayerGold(count);
            return true;
        case 1608:
            data->addPlayerGam1(count);
            return true;
        case 1609:
            data->addPlayerGam2(count);
            return true;
        case 1610:
            data->addPlayerGam3(count);
            return true;
        case 1611:
            data->addPlayerGam4(count);
            return true;
        case 1612:
            data->addPlayerGam5(count);
            return true;
        case 1617:
            data->addPlayerXunzhang(count);
            return true;
        case 1618:
            data->addPlayerMucai(count);
            return true;
        case 1627:
            data->addPlayerFlashStone(count);
            return true;
        case 1628:
            data->addPlayerLuoyangchan(count);
            return true;
        default:
            return false;
    }
}

// The mode comes from GameConst and not from the caller. Arena and valley act after a loss too;
// story, ladder and tower act only on a win.
void ResultPanel::runHook() {
    SocketData* data = GameConst::socketData.get();
    switch (GameConst::battleType) {
        case kStory:
            if (won_) storyHook();
            break;
        case kArena:
            if (!data) break;
            if (won_) {
                data->setCompetionwin();
                data->setCompetitionIsWin(GameConst::yonzheindex);
            }
            data->setCompetitiontimes();
            break;
        case kValley:
            ResultHooks::heilongNeedResend();
            break;
        case kLadder:
            if (won_) ResultHooks::tiantiNeedResend();
            break;
        case kTower:
            if (won_) ResultHooks::shilianNeedReset();
            break;
        default:
            break;
    }
}

void ResultPanel::storyHook() {
    SocketData* data = GameConst::socketData.get();
    if (!data) return;
    const int m = data->getNowMap();
    const int boss = kBossTaskOfMapOne + kTasksPerMap * (m - 1);
    // Only the boss of the highest open map opens another, so beating an earlier boss again leaves
    // the maps as they are.
    if (GameConst::taskid == boss && m == data->getMaxMap()) data->nextMaxMap();
    // The open-story list loses the first occurrence of the task's id.
    std::string open = data->getJuqingFinish();
    if (open.empty()) return;
    const std::string id = std::to_string(GameConst::taskid);
    if (auto at = open.find(id); at != std::string::npos) {
        open.erase(at, id.size());
        data->setJuqingFinish(open);
    }
}

void ResultPanel::step() {
    // A hidden panel stands still, so one hidden before its show ends stays untouchable.
    if (!visible) return;
    if (winShow_) winStep();
    if (loseShow_) loseStep();
}

void ResultPanel::winStep() {
    winTitle_->x = std::max(kWinTitleStop, winTitle_->x - kWinTitleStep);
    if (!labelStopped_) {
        rewardLabel_->x = std::max(kLabelStop, rewardLabel_->x - kLabelStep);
        labelStopped_ = rewardLabel_->x <= kLabelStop;
    }
    for (std::size_t i = 0; i < tiles_.size(); ++i) {
        const double stop = kTileStop + kTilePitch * static_cast<double>(i);
        // All tiles snap to their stops in the frame in which the label arrives. Until then tile i
        // moves 30 - i a frame: after 21 frames tile 1 has gone from 980 to 371, and the next
        // frame puts it at 330.
        tiles_[i]->x = labelStopped_ ? stop : tiles_[i]->x - (kTileStep - static_cast<double>(i));
    }
    // The digits have no stop of their own and rest where the fade ends, so a change to kDimStep
    // or kWinDim moves them.
    gold_->x -= kDigitStep;
    exp_->x -= kDigitStep;
    prompt_->alpha = std::min(1.0, prompt_->alpha + kPromptStep);
    dim_->alpha += kDimStep;
    // Ends the show for all parts at once; title and label must have reached their stops by this
    // frame.
    if (dim_->alpha >= kWinDim) {
        dim_->alpha = kWinDim;
        winShow_ = false;
        touchable = true;
    }
}

void ResultPanel::loseStep() {
    dim_->alpha -= kDimStep;
    // Title and logos appear only when the dimming has come down to kLoseDim.
    if (dim_->alpha > kLoseDim) return;
    dim_->alpha = kLoseDim;
    loseTitle_->visible = true;
    loseBlock_->visible = true;
    loseShow_ = false;
    touchable = true;
}

void ResultPanel::onTouch(TouchEvent& e) {
    if (e.phase != TouchEvent::Phase::Ended || showRunning() || !touchable) return;
    try {
        // A std::exception from the callback ends here as a warning and doesn't pass on to the
        // touch code.
        if (onClose_) onClose_();
    } catch (const std::exception& ex) {
        log::warn("the result screen's close failed: {}", ex.what());
    }
}

}  // namespace orl::game
