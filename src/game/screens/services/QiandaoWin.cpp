#include "screens/services/QiandaoWin.h"

#include "foundation/date/Lookups.h"
#include "foundation/date/SocketData.h"
#include "foundation/tools/GameConst.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "platform/packs/MovieClip.h"
#include "protocol/socket/GameSocket.h"
#include "screens/services/ServiceArt.h"
#include "uicontrol/SharedTextures.h"

namespace orl::game {

namespace {
constexpr Rect kFrame{50, 170, 620, 960};
constexpr Rect kTip{80, 230, 560, 40};
constexpr double kGridLeft = 95, kGridTop = 290, kColumnPitch = 185, kRowPitch = 164;
constexpr double kCellSize = 140, kPictureSize = 100, kPictureInset = 20;
constexpr double kCountSize = 22, kBadgeW = 70, kBadgeH = 32;
constexpr double kGlowScale = 2;
constexpr int kColumns = 3;

GameSocket* socket() {
    return GameConst::socket.get();
}
}  // namespace

QiandaoWin::QiandaoWin() {
    name = "QiandaoWin";
    ask();
}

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
    for (int i = 0; i < kCells; ++i) {
        const Cell& reward = SignInRewardTable[static_cast<std::size_t>(i)];
        auto& cell = add<Node>();
        cell.name = "cell" + std::to_string(i);
        cell.moveTo(kGridLeft + kColumnPitch * (i % kColumns), kGridTop + kRowPitch * (i / kColumns));
        if (i == days) {
            // Today's cell glows beneath its pictures.
            if (auto clip = services::mainClip("mc_guankatexiao4")) {
                clip->setScale(kGlowScale);
                clip->moveTo(kCellSize / 2, kCellSize / 2);
                clip->touchable = false;
                clip->play(1);
                clip->visible = !signed_;
                glow_ = &cell.addChild(std::move(clip));
            }
        }
        cell.add<Image>(sharedTexture("partnermovbg")).setSize(kCellSize, kCellSize);
        auto& frame = cell.add<Image>(sharedTexture("kuang_jin"));
        frame.setSize(kCellSize, kCellSize);
        auto& picture = cell.add<Image>(sharedTexture(reward.goods));
        picture.setSize(kPictureSize, kPictureSize);
        picture.moveTo(kPictureInset, kPictureInset - 6);
        services::label(cell, {8, kCellSize - 34, kCellSize - 18, 30},
                        GameConst::getNumberString(text::toInt64(reward.count)), cf);
        if (i < days) stamp(cell);
        auto& cover = cell.add<Image>(sharedTexture("cover"));
        cover.setSize(kCellSize, kCellSize);
        cover.touchable = false;
        cover.name = "cover";
        auto& badge = cell.add<Image>(sharedTexture("VIP" + std::to_string(i + 1)));
        badge.setSize(kBadgeW, kBadgeH);
        badge.moveTo(-8, -10);
        badge.touchable = false;
        cells_[static_cast<std::size_t>(i)] = &cell;
        if (i == days) {
            today_ = i;
            todayRect_ = {cell.x, cell.y, kCellSize, kCellSize};
        }
    }
    listen(touch(), [this](TouchEvent& e) { onTouch(e); });
}

void QiandaoWin::stamp(Node& cell) {
    auto& mark = cell.add<Image>(sharedTexture("qiandaoimage"));
    mark.name = "qiandaoimage";
    mark.moveTo((kCellSize - mark.drawWidth()) / 2, (kCellSize - mark.drawHeight()) / 2);
    mark.touchable = false;
    // Above the count, below the cover and the badge.
    if (Node* cover = cell.getChildByName("cover")) cell.setChildIndex(mark, cell.childIndex(*cover));
    ++stamps_;
}

bool QiandaoWin::glowShown() const {
    return glow_ && glow_->visible;
}

Rect QiandaoWin::todayArea() const {
    if (today_ < 0) return {};
    const Point p = localToGlobal({todayRect_.x, todayRect_.y});
    return {p.x, p.y, todayRect_.w, todayRect_.h};
}

const std::string& QiandaoWin::tipText() const {
    static const std::string none;
    return tip_ ? tip_->text() : none;
}

void QiandaoWin::onTouch(TouchEvent& e) {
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
    signing_ = false;
    SocketData* data = GameConst::socketData.get();
    // Only a sign-in that the server counted is stamped and credited.
    if (!data || !data->isQiandao()) return;
    signed_ = true;
    stamp(*cells_[static_cast<std::size_t>(today_)]);
    if (glow_) {
        glow_->disPose();
        glow_ = nullptr;
    }
    tip_->setText(GetLanguageText::gettext("VANTREL_KVRP_CODE_88"));
    MainPanelHost* panel = GameConst::mainPanel.host();
    if (panel) panel->updateGoldAndZuanshi();
    const Cell& reward = SignInRewardTable[static_cast<std::size_t>(today_)];
    services::showGoods(reward.goods, reward.count);
    if (panel) panel->qiandaoOver();
}

}  // namespace orl::game
