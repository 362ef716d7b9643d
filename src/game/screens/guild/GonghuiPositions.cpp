/*
 * Builds three guild popups and the candidate tile that the transfer window repeats. The position
 * window and the transfer window both start with the same sample member and end with a button that
 * closes them. In between, the first keeps one of three marks chosen, and the second counts taps
 * on a strip of tiles dragged sideways. The confirmation dialog is the one that runs a caller's
 * function, and it closes itself first.
 */
#include "screens/guild/GonghuiPositions.h"

#include <fmt/format.h>

#include <cmath>

#include "foundation/date/GameVocabulary.h"
#include "foundation/tools/GameConst.h"
#include "foundation/tools/GameSound.h"
#include "platform/core/Log.h"
#include "screens/guild/MemberPanel.h"
#include "uicontrol/DragList.h"
#include "uicontrol/MyButton.h"
#include "uicontrol/PartnerBaidi.h"
#include "uicontrol/SharedTextures.h"

namespace orl::game {

namespace {
constexpr Rect kWinBox{10, 330, 700, 640};
constexpr Rect kSureBox{60, 500, 600, 300};
constexpr double kStripEndGap = 10;
constexpr double kPanelScale = 0.94;
constexpr double kPartnerScale = 0.8;
constexpr int kSampleGuard = 504;
constexpr std::array<const char*, 3> kChoices = {"副帮主", "精英", "帮众"};
}  // namespace

void showSampleMember(MemberPanel& panel) {
    panel.show({kSampleGuard, "玩家名字六字", "99999999", "副帮主", "11111111", "23小时以前"});
}

RenMingWin::RenMingWin(const std::string& playerId) : playerId_(playerId) {
    name = "RenMingWin";
    Node& body = dialog(kWinBox, "职位变更");
    auto& panel = body.add<MemberPanel>();
    panel.setScale(kPanelScale);
    panel.moveTo((kWinBox.w - MemberPanel::kW * kPanelScale) / 2, 66);
    showSampleMember(panel);
    guild::frame(body, "baidi", Rect{10, 290, kWinBox.w - 20, 150});
    for (std::size_t i = 0; i < kChoices.size(); ++i) {
        // The three choices start at 60, 270 and 480. The caption beside a mark is not part of its
        // touch area, which is the picture alone.
        const double left = 60 + 210 * static_cast<double>(i);
        auto& mark = body.add<Image>(sharedTexture("zhiweiunchoose"));
        mark.name = fmt::format("RenMingWin.choice{}", i);
        mark.moveTo(left, 340);
        marks_[i] = &mark;
        guild::label(body, Rect{left + 60, 340, 130, 50}, kChoices[i], 26, guild::kInk, TextFormat::Align::Left, true);
    }
    // Has to follow the loop, because choose repaints every mark through marks_.
    choose(0);
    // A mark is chosen by the touch that ends on it, wherever the touch began.
    listen(touch(), [this](TouchEvent& e) {
        if (e.phase != TouchEvent::Phase::Ended) return;
        for (std::size_t i = 0; i < marks_.size(); ++i) {
            // Testing in the mark's own coordinates keeps the hit area right wherever the window
            // stands.
            const Point p = marks_[i]->globalToLocal(e.global);
            if (p.x >= 0 && p.y >= 0 && p.x <= marks_[i]->drawWidth() && p.y <= marks_[i]->drawHeight())
                choose(static_cast<int>(i));
        }
    });
    guild::captionButton(
        body, "fangbtnup", "确定", [this] { close(); }, Rect{(kWinBox.w - 200) / 2, 480, 200, 80})
        .name = "RenMingWin.confirm";
}

// Exactly one mark is painted as chosen for an index of 0 to 2; any other value would be stored
// and leave all three unchosen.
void RenMingWin::choose(int index) {
    chosen_ = index;
    for (std::size_t i = 0; i < marks_.size(); ++i)
        marks_[i]->setTexture(sharedTexture(static_cast<int>(i) == index ? "zhiweichoose" : "zhiweiunchoose"));
}

const char* Bangzong::frameOf(int templateId) {
    // Ids below the white tier stand on its frame, ids past the gold one on the flash-gold frame.
    const int tier = PartnerTier::of(templateId);
    if (tier <= PartnerTier::kWhite) return "bbg";
    if (tier == PartnerTier::kGreen) return "vbg";
    if (tier == PartnerTier::kBlue) return "lbg";
    if (tier == PartnerTier::kPurple) return "zbg";
    // The gold tier is split: a plain gold id gets "jbg", while a flash-gold id shares "sbg" with
    // every tier above gold.
    return tier == PartnerTier::kGold && !PartnerTier::isFlashGold(templateId) ? "jbg" : "sbg";
}

Bangzong::Bangzong(const std::string& playerId, int templateId, std::function<void(const std::string&)> onTap)
    : playerId_(playerId) {
    name = "Bangzong";
    add<PartnerBaidi>(kW, kH, frameOf(templateId));
    auto& holder = add<Node>();
    holder.touchable = false;
    holder.moveTo(kW / 2, kH - 8);
    guild::showRoleClip(holder, templateId, kPartnerScale);
    // The clip is given in the holder's coordinates, whose origin is at (48, 104) in the tile.
    // Starting it at (-48, -104) with the tile's size makes it cover exactly the tile, so a large
    // figure cannot spill onto its neighbours.
    holder.setClipRect(Rect{-kW / 2, -kH + 8, kW, kH});
    // Added after the figure so that the border lies over it.
    guild::frame(*this, "toubg", Rect{0, 0, kW, kH});
    listen(touch(), [this, fn = std::move(onTap)](TouchEvent& e) {
        if (e.phase == TouchEvent::Phase::Began) {
            if (GameSound* sound = GameConst::gameSound.get()) sound->playEffect("buttondown");
            beganX_ = e.global.x;
        }
        // A touch counts as a tap only if it ends close to where it began horizontally, so
        // dragging the strip by a tile does not choose it. Vertical movement is not looked at, as
        // the strip moves sideways.
        if (e.phase == TouchEvent::Phase::Ended && std::abs(e.global.x - beganX_) < guild::kTapSlop && fn)
            fn(playerId_);
    });
}

GonghuiZhuanrang::GonghuiZhuanrang(const std::string& playerId) : playerId_(playerId) {
    name = "GonghuiZhuanrang";
    // 60 px higher and 120 px taller than the position window, which keeps the same vertical
    // centre: y runs from 270 to 1030 instead of 330 to 970.
    Node& body = dialog(Rect{kWinBox.x, kWinBox.y - 60, kWinBox.w, kWinBox.h + 120}, "公会转让");
    auto& panel = body.add<MemberPanel>();
    panel.setScale(kPanelScale);
    panel.moveTo((kWinBox.w - MemberPanel::kW * kPanelScale) / 2, 66);
    showSampleMember(panel);
    guild::frame(body, "baidi", Rect{20, 290, kWinBox.w - 40, 290});
    auto& window = body.add<Node>();
    window.moveTo(50, 305);
    // 260 px leaves room for both rows of tiles, the lower one ending at 120 + 112 = 232.
    window.setClipRect(Rect{0, 0, kWindowW, 260});
    strip_ = &window.add<Node>();
    strip_->name = "GonghuiZhuanrang.strip";
    // Tiles fill column by column, two to a column, relying on integer division: tile 5 goes to
    // column 2, row 1, at (204, 120). The 50 tiles make 25 columns.
    for (int i = 0; i < kCards; ++i)
        strip_
            ->add<Bangzong>("", 501, whileAlive([this](const std::string&) {
                                ++taps_;
                                log::debug("a transfer candidate was tapped");
                            }))
            .moveTo(kPitchX * (i / 2), kPitchY * (i % 2));
    // Never past its start; past its end the strip rests 10 px inside the window's edge.
    drag_ = std::make_unique<DragList>(*this, *strip_, *strip_,
                                       DragList::Options{.vertical = false, .bound = [this](double offset) {
                                                             const double width = strip_->width();
                                                             if (offset > 0) return 0.0;
                                                             if (offset < kWindowW + 12 - width)
                                                                 return kWindowW + 12 - width - kStripEndGap;
                                                             return offset;
                                                         }});
    guild::captionButton(
        body, "fangbtnup", "确定", [this] { close(); }, Rect{(kWinBox.w - 200) / 2, 610, 200, 80})
        .name = "GonghuiZhuanrang.confirm";
}

// Defined here because the header only declares DragList, and the unique_ptr needs the complete
// type to delete it.
GonghuiZhuanrang::~GonghuiZhuanrang() = default;

GonghuiSureWin::GonghuiSureWin(const std::string& message, std::function<void()> onConfirm)
    : onConfirm_(std::move(onConfirm)) {
    name = "GonghuiSureWin";
    Node& body = dialog(kSureBox, "提示");
    guild::label(body, Rect{20, 90, kSureBox.w - 40, 60}, message, 26, guild::kInk, TextFormat::Align::Center);
    guild::captionButton(
        body, "easybtn", "确定",
        [this] {
            // Copied to the stack first, since closing may destroy the dialog and onConfirm_ with
            // it. Running it after the close also lets it open another window; an empty function
            // just closes the dialog.
            auto fn = onConfirm_;
            close();
            if (fn) fn();
        },
        Rect{(kSureBox.w - 180) / 2, 190, 180, 70})
        .name = "GonghuiSureWin.confirm";
}

}  // namespace orl::game
