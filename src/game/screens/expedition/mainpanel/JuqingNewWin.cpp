/*
 * Fills a dialog from one row of the story XML and, on confirm, hands the row's fight data to
 * GameConst and asks the server to play the task. The constructor picks the row first, because the
 * layout depends on the story's height and the reward list. The server's answer arrives in
 * closeThis with its result, while the close button calls the same method with the default false,
 * so that leaving the dialog changes neither the open list nor the button it came from.
 */
#include "screens/expedition/mainpanel/JuqingNewWin.h"

#include <algorithm>
#include <cmath>

#include "foundation/date/Lookups.h"
#include "foundation/date/SocketData.h"
#include "foundation/tools/BattleModes.h"
#include "foundation/tools/GameConst.h"
#include "foundation/tools/GuideSteps.h"
#include "foundation/tools/SocketLink.h"
#include "platform/core/Text.h"
#include "platform/display/TextField.h"
#include "platform/io/Xml.h"
#include "uicontrol/DialogFrame.h"
#include "uicontrol/GoodsImage.h"
#include "uicontrol/MyButton.h"
#include "uicontrol/PartnerBaidi.h"
#include "uicontrol/SharedTextures.h"

namespace orl::game {

namespace {
constexpr double kScreenW = 720, kScreenH = 1280;
constexpr double kDimAlpha = 0.6 * PartnerBaidi::kPlainDim;
constexpr Rect kTitle{0, 26, 600, 50};
// The story's box at its tallest; a shorter text gets a box of its own height.
constexpr Rect kStory{40, 110, 520, 300};
constexpr Rect kCaption{40, 440, 520, 36};
constexpr double kCaptionToRewards = 24;
constexpr Point kCloseAt{536, -14};
constexpr const char* kTitleCode = "VANTREL_KVRP_CODE_90";
constexpr const char* kCaptionCode = "VANTREL_KVRP_CODE_91";

std::string child(const XmlNode& n, const char* name) {
    return n.child(name).text().as_string();
}
}  // namespace

// Only the digits go and separators stay: "28,29" without 28 becomes ",29". An id that isn't found
// leaves the list as it was.
std::string JuqingNewWin::withoutTask(const std::string& list, int taskId) {
    const std::string id = std::to_string(taskId);
    std::string out = list;
    if (auto at = out.find(id); at != std::string::npos) out.erase(at, id.size());
    return out;
}

JuqingNewWin::JuqingNewWin(int slot, int taskId, Handle<Node> openedFrom)
    : slot_(slot), taskId_(taskId), openedFrom_(std::move(openedFrom)) {
    name = "JuqingNewWin";
    SocketData* data = GameConst::socketData.get();
    const int map = data ? data->getNowMap() : 1;
    // The XML holds three rows per map in slot order: map 2, slot 1 gives (2 - 1) * 3 + 1 = 4, the
    // fifth row. It is taskOf without its base, since that task is 32 = 28 + 4.
    index_ = (map - 1) * 3 + slot;
    if (GameConst::juqingXml) {
        auto rows = GameConst::juqingXml->selectAll("//juqing");
        // An index outside the rows leaves all five texts empty.
        if (index_ >= 0 && static_cast<std::size_t>(index_) < rows.size()) {
            const XmlNode row = rows[static_cast<std::size_t>(index_)].node();
            story_ = child(row, "story");
            goodsIds_ = child(row, "goodsgive");
            goodsNums_ = child(row, "goodsnum");
            battleid_ = child(row, "battleid");
            bossName_ = child(row, "battlebossname");
        }
    }

    dialog::addDim(*this, kDimAlpha, dialog::DimTouches::Pass);
    auto& frame = add<Node>();
    frame.name = "juqingFrame";
    frame.moveTo(kFrameAt.x, kFrameAt.y);
    dialog::addPanel(frame, Rect{0, 0, kFrameW, kFrameH});

    TextFormat title;
    title.font = "title";
    title.size = 34;
    title.bold = true;
    title.color = Color::rgb(0x6B3A12);
    title.align = TextFormat::Align::Center;
    title.wrap = false;
    frame.add<TextField>(kTitle.w, kTitle.h, GetLanguageText::gettext(kTitleCode), title).moveTo(kTitle.x, kTitle.y);
    TextFormat body;
    body.size = 24;
    body.color = Color::rgb(0x4A2A12);
    body.leading = 6;
    auto& story = frame.add<TextField>(kStory.w, kStory.h, "\t" + story_, body);
    story.name = "juqingStory";
    // The height can be measured only once the text is in the field. Rounding up keeps a fraction
    // of a pixel from cutting the last line.
    story.setSize(kStory.w, std::min(kStory.h, std::ceil(story.textHeight())));
    TextFormat caption = body;
    caption.bold = true;
    caption.color = Color::rgb(0x8A4B16);
    auto& captionText = frame.add<TextField>(kCaption.w, kCaption.h, GetLanguageText::gettext(kCaptionCode), caption);
    captionText.name = "juqingCaption";

    // The story, then the rewards under their caption, spaced evenly between the
    // title and the confirm button, whose place the tutorial points at.
    const double rewardsH = kCaption.h + kCaptionToRewards + GoodsImage::kCellSize;
    // The title ends at y 76 and the button starts at 660, so story and rewards share 584. What
    // remains is split into three gaps: above the story, above the caption and below the rewards.
    // A negative remainder counts as no gap.
    const double room = kConfirmAt.y - kTitle.bottom() - story.boxHeight() - rewardsH;
    const double gap = std::max(0.0, room / 3);
    story.moveTo(kStory.x, kTitle.bottom() + gap);
    captionText.moveTo(kCaption.x, story.y + story.boxHeight() + gap);
    const double rewardY = captionText.y + kCaption.h + kCaptionToRewards;

    const auto ids = text::split(goodsIds_, ",");
    const auto nums = text::split(goodsNums_, ",");
    if (!goodsIds_.empty()) {
        // Ids and amounts are paired by position, and the id list decides how many cells there
        // are.
        for (std::size_t i = 0; i < ids.size(); ++i) {
            auto& cell =
                frame.add<GoodsImage>(true, text::toInt(ids[i]), text::intAt(nums, i), GoodsImage::kDisplayOnly);
            // The columns start at x 75, 245 and 415.
            cell.moveTo(kRewardX + kRewardPitch * static_cast<double>(i % 3), rewardY);
            ++rewards_;
        }
    }

    // At (230, 660) a 140 px button stands in the middle of the 600 px frame.
    auto& confirm = frame.add<MyButton>("btnshort", whileAlive([this] { sureBtnClicked(); }));
    confirm.name = "juqingSure";
    confirm.moveTo(kConfirmAt.x, kConfirmAt.y);
    auto& label = confirm.inner().add<Image>(sharedTexture(hasFight() ? "tiaozhantxt" : "suretxt"));
    label.touchable = false;
    label.moveTo((confirm.image().drawWidth() - label.drawWidth()) / 2,
                 (confirm.image().drawHeight() - label.drawHeight()) / 2);
    auto& close = dialog::addCloseButton(frame, whileAlive([this] { closeThis(); }), "juqingClose");
    close.moveTo(kCloseAt.x, kCloseAt.y);
}

void JuqingNewWin::sureBtnClicked() {
    // The chain stops at the first call that returns true, so one tap finishes at most one
    // tutorial step.
    GuideSteps::finishIf(GuideSteps::kStoryOneConfirm) || GuideSteps::finishIf(GuideSteps::kStoryTwoConfirm) ||
        GuideSteps::finishIf(GuideSteps::kBossConfirm);
    // These globals are set before the request goes out, so they are in place whenever the answer
    // comes, and they outlast the dialog.
    GameConst::nowBoosBattleBossNameString = bossName_;
    GameConst::nowBossBattleIndex = index_;
    GameConst::nowBossGoodsIds = goodsIds_;
    GameConst::nowBossGoodsNums = goodsNums_;
    GameConst::battleType = BattleMode::FUBENBATTLE;
    // A refused raid or a restarted trial fight must not send this fight back to its mode.
    GameConst::beforeBattlePanel = BattleReturn::kMain;
    GameConst::isAfterShilainBattle = false;
    GameConst::taskid = taskId_;
    // Without a connection nothing is sent and the dialog stays open.
    if (SocketLink* socket = GameConst::socket.host())
        socket->send_Action3001(taskId_, whileAlive([this](bool isRight) { closeThis(isRight); }));
}

void JuqingNewWin::closeThis(bool isRight) {
    if (isRight) {
        // The button belongs to the main screen, so it is reached through a handle that may have
        // become empty.
        if (Node* button = openedFrom_.get()) button->visible = false;
        // Story 1 leaves the open list only once the server has carried it out.
        SocketData* data = GameConst::socketData.get();
        // On map 3 this matches task 34 only. The tasks of the other two slots are left in the
        // list here.
        if (data && taskId_ == taskOf(data->getNowMap(), kStoryOne))
            data->setJuqingFinish(withoutTask(data->getJuqingFinish(), taskId_));
    }
    // Nothing after this uses a member, because the dialog has been released.
    disPose();
    GuideSteps::playIf({GuideSteps::kSecondStoryTalk});
}

}  // namespace orl::game
