/*
 * Asks the server for the sign-in state and builds the grid only when a usable count has arrived.
 * The count of signed days splits the cells into stamped ones, today's and those to come. A tap
 * inside today's cell sends one sign-in request, and its reply stamps the cell, removes the glow
 * and tells the main panel. The flags signed_ and signing_ and the index today_ decide whether a
 * tap counts.
 */
#include "screens/services/QiandaoWin.h"

#include "foundation/date/Lookups.h"
#include "foundation/date/SocketData.h"
#include "foundation/tools/GameConst.h"
#include "platform/core/Text.h"
#include "platform/packs/MovieClip.h"
#include "protocol/socket/GameSocket.h"
#include "protocol/socket/SocketReach.h"
#include "screens/services/PictureLayer.h"
#include "screens/services/ServiceArt.h"
#include "uicontrol/SharedTextures.h"

namespace orl::game {

using reach::socket;

namespace {
constexpr Rect kFrame{50, 170, 620, 960};
constexpr Rect kTip{80, 230, 560, 40};
// Three columns span 185 * 2 + 140 = 510 of the frame's 620, leaving 55 on each side, so the grid
// starts at x 105. Five rows end at 290 + 164 * 4 + 140 = 1086, above the frame's lower edge at
// 1130.
constexpr double kColumnPitch = 185, kRowPitch = 164, kGridTop = 290;
constexpr double kCellSize = 140, kPictureSize = 100, kPictureInset = 20;
constexpr double kCountSize = 22, kBadgeW = 70, kBadgeH = 32;
constexpr double kGlowScale = 2;
constexpr int kColumns = 3;
// The grid stands centred in the frame.
constexpr double kGridLeft = kFrame.x + (kFrame.w - (kColumnPitch * (kColumns - 1) + kCellSize)) / 2;

}  // namespace

QiandaoWin::QiandaoWin() {
    name = "QiandaoWin";
    ask();
}

// Calls itself again from the reply when the count is negative. With kMaxQueries at 3, the third
// such reply closes the dialog instead of asking on.
void QiandaoWin::ask() {
    GameSocket* s = socket();
    if (!s) return;
    ++queries_;
    s->send_Action2016_enter(whileAlive([this] {
        SocketData* data = GameConst::socketData.get();
        if (!data) return;
        if (data->getRecords() < 0) {
            // A count below zero is asked again, a few times at most.
            if (queries_ < kMaxQueries)
                ask();
            else
                disPose();
            return;
        }
        // Must be set before build, which picks the tip and the glow's visibility by it.
        signed_ = data->isQiandao();
        build();
    }));
}

void QiandaoWin::build() {
    built_ = true;
    services::dialogFrame(*this, kFrame, GetLanguageText::gettext("VANTREL_KVRP_CODE_87"),
                          whileAlive([this] { disPose(); }));
    TextFormat tf = services::format(26, 0x8A3A12, TextFormat::Align::Center);
    tf.wrap = false;
    tip_ = &services::label(*this, kTip,
                            GetLanguageText::gettext(signed_ ? "VANTREL_KVRP_CODE_88" : "VANTREL_KVRP_CODE_89"), tf);
    SocketData* data = GameConst::socketData.get();
    const int days = data ? data->getRecords() : 0;
    TextFormat cf = services::format(kCountSize, 0xFFFFFF, TextFormat::Align::Right);
    cf.wrap = false;
    cf.bold = true;
    // The cells are drawn layer by layer, each layer's pictures batched, from the
    // glow beneath today's cell up to the covers and badges.
    auto& glowLayer = add<Node>();
    auto& backgrounds = add<services::PictureLayer>();
    auto& frames = add<services::PictureLayer>();
    auto& pictures = add<services::PictureLayer>();
    auto& counts = add<Node>();
    stamps_ = &add<services::PictureLayer>();
    auto& covers = add<services::PictureLayer>();
    // The casts give the list a single element type, Node*, which the loop needs to go through
    // layers of different classes.
    for (Node* layer :
         {&glowLayer, static_cast<Node*>(&backgrounds), static_cast<Node*>(&frames), static_cast<Node*>(&pictures),
          &counts, static_cast<Node*>(stamps_), static_cast<Node*>(&covers)})
        layer->touchable = false;
    for (int i = 0; i < kCells; ++i) {
        const Cell& reward = SignInRewardTable[static_cast<std::size_t>(i)];
        const Point at{kGridLeft + kColumnPitch * (i % kColumns), kGridTop + kRowPitch * (i / kColumns)};
        // Cells count from 0, so the number of signed days is also the index of the next cell.
        // With 4 days, cells 0 to 3 are stamped and cell 4 is today's, in column 1 of row 1 at x
        // 290, y 454. With 15 days no cell matches and today_ stays -1.
        if (i == days) {
            // A missing clip costs only the glow; today's cell is still recorded below and can be
            // tapped.
            if (auto clip = services::mainClip("mc_guankatexiao4")) {
                clip->setScale(kGlowScale);
                clip->moveTo(at.x + kCellSize / 2, at.y + kCellSize / 2);
                clip->play(1);
                clip->visible = !signed_;
                glow_ = &glowLayer.addChild(std::move(clip));
            }
            today_ = i;
            todayRect_ = {at.x, at.y, kCellSize, kCellSize};
        }
        backgrounds.addPicture(sharedTexture("partnermovbg"), {at.x, at.y, kCellSize, kCellSize});
        frames.addPicture(sharedTexture("kuang_jin"), {at.x, at.y, kCellSize, kCellSize});
        pictures.addPicture(sharedTexture(reward.goods),
                            {at.x + kPictureInset, at.y + kPictureInset - 6, kPictureSize, kPictureSize});
        services::label(counts, {at.x + 8, at.y + kCellSize - 34, kCellSize - 18, 30},
                        GameConst::getNumberString(text::toInt64(reward.count)), cf);
        if (i < days) stamp(i);
        covers.addPicture(sharedTexture("cover"), {at.x, at.y, kCellSize, kCellSize});
        covers.addPicture(sharedTexture("VIP" + std::to_string(i + 1)), {at.x - 8, at.y - 10, kBadgeW, kBadgeH});
    }
    listen(touch(), [this](TouchEvent& e) { onTouch(e); });
}

// Serves both build and the later sign-in reply. The stamps have a layer of their own, so one
// added after the grid is finished still lies beneath the covers.
void QiandaoWin::stamp(int cell) {
    // Above the counts, below the covers and the badges.
    const TextureRegion mark = sharedTexture("qiandaoimage");
    const double x = kGridLeft + kColumnPitch * (cell % kColumns), y = kGridTop + kRowPitch * (cell / kColumns);
    stamps_->addPicture(
        mark, {x + (kCellSize - mark.width()) / 2, y + (kCellSize - mark.height()) / 2, mark.width(), mark.height()});
    ++stampCount_;
}

bool QiandaoWin::glowShown() const {
    return glow_ && glow_->visible;
}

// Only the corner is converted; the size is passed on as it is, so this holds while the dialog is
// not scaled.
Rect QiandaoWin::todayArea() const {
    if (today_ < 0) return {};
    const Point p = localToGlobal({todayRect_.x, todayRect_.y});
    return {p.x, p.y, todayRect_.w, todayRect_.h};
}

// The result is a reference, so the empty text for an unbuilt dialog has to be static to outlive
// the call.
const std::string& QiandaoWin::tipText() const {
    static const std::string none;
    return tip_ ? tip_->text() : none;
}

void QiandaoWin::onTouch(TouchEvent& e) {
    // signing_ blocks a second tap while a reply is awaited, signed_ blocks it after success, and
    // a today_ of -1 means that there is nothing left to sign.
    if (e.phase != TouchEvent::Phase::Ended || signed_ || signing_ || today_ < 0) return;
    const Point p = globalToLocal(e.global);
    const Rect& r = todayRect_;
    if (p.x < r.x || p.x > r.x + r.w || p.y < r.y || p.y > r.y + r.h) return;
    GameSocket* s = socket();
    if (!s) return;
    signing_ = true;
    s->send_Action2016_qiandao(whileAlive([this] { signedBack(); }));
}

void QiandaoWin::signedBack() {
    // Cleared before the result is looked at, so that a sign-in the server did not count can be
    // tried again.
    signing_ = false;
    SocketData* data = GameConst::socketData.get();
    // Only a sign-in that the server counted is stamped and credited.
    if (!data || !data->isQiandao()) return;
    signed_ = true;
    stamp(today_);
    // The pointer is reset with the node's disposal because glowShown would otherwise read a node
    // that is gone.
    if (glow_) {
        glow_->disPose();
        glow_ = nullptr;
    }
    tip_->setText(GetLanguageText::gettext("VANTREL_KVRP_CODE_88"));
    MainPanelHost* panel = GameConst::mainPanel.host();
    if (panel) panel->updateGoldAndZuanshi();
    // The table feeds only the notice; no amount is added to the player's data here. The index is
    // in range, since onTouch lets no request out while today_ is -1.
    const Cell& reward = SignInRewardTable[static_cast<std::size_t>(today_)];
    services::showGoods(reward.goods, reward.count);
    if (panel) panel->qiandaoOver();
}

}  // namespace orl::game
