/*
 * Opens one mail and lets the player take its goods. The constructor only sends the open request;
 * build runs on the reply, when the model holds the mail's text and goods, and lays out the frame,
 * body, tiles and claim button. A granted claim shows the goods and then leaves through close, the
 * same way out as the frame's close button.
 */
#include "screens/services/youxiang/MessageShow.h"

#include <algorithm>

#include "foundation/date/SocketData.h"
#include "foundation/tools/GameConst.h"
#include "platform/core/Text.h"
#include "protocol/socket/GameSocket.h"
#include "screens/services/ServiceArt.h"
#include "screens/services/youxiang/GoodsSprite.h"
#include "uicontrol/MyButton.h"
#include "uicontrol/PartnerBaidi.h"
#include "uicontrol/RewardList.h"

namespace orl::game {

namespace {
// The reader's frame lies exactly over the mailbox's.
constexpr Rect kFrame{80, 210, 560, 900};
constexpr Rect kBody{120, 300, 480, 400};
constexpr double kTilesTop = 740, kTileRowPitch = 130;
constexpr double kClaimTop = 1000;
}  // namespace

MessageShow::MessageShow(std::int32_t mailId, const std::string& title, std::function<void()> refresh)
    : id_(mailId), title_(title), refresh_(std::move(refresh)) {
    name = "MessageShow";
    // Until the reply comes the reader is empty: built() is false, and the body and claim button
    // are null.
    if (GameSocket* s = GameConst::socket.get()) s->send_Action9005_open(whileAlive([this] { build(); }), mailId);
}

void MessageShow::build() {
    built_ = true;
    services::dialogFrame(*this, kFrame, title_, whileAlive([this] { close(); }));
    SocketData* data = GameConst::socketData.get();
    const std::string content = data ? data->nowyouxiangContent() : "";
    add<PartnerBaidi>(kBody.w + 20, kBody.h + 20, "inputbg").moveTo(kBody.x - 10, kBody.y - 10);
    body_ = &services::label(*this, kBody, "亲爱的玩家：\n\t" + content, services::format(26, 0x4A3020));
    const auto rewards = rewardsOf(data ? data->nowyouxiangItem() : "", data ? data->nowyouxiangNum() : "");
    // A mail without goods, or whose first reward has no id, gets neither tiles nor a claim
    // button, so claimButton() stays null.
    if (rewards.empty() || rewards.front().id.empty()) return;
    const std::size_t perRow = static_cast<std::size_t>(kTilesARow);
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        auto& tile = add<GoodsSprite>(text::toInt(rewards[i].id), rewards[i].count);
        // Four tiles a row, each row centred in the frame; a fifth starts the next.
        const std::size_t inRow = std::min(perRow, rewards.size() - i / perRow * perRow);
        // With six rewards the second row holds 6 - 4 = 2 tiles and starts at 80 + (560 - 135 -
        // 120) / 2 = 232.5.
        const double left =
            kFrame.x + (kFrame.w - kTilePitch * static_cast<double>(inRow - 1) - GoodsSprite::kSize) / 2;
        const Point at = gridPlace(i, {left, kTilesTop}, kTilePitch, perRow, kTileRowPitch);
        tile.moveTo(at.x, at.y);
        ++tiles_;
    }
    claim_ = &add<MyButton>("lingqubtn", whileAlive([this] { claim(); }));
    claim_->name = "lingqubtn";
    claim_->moveTo((services::kScreenW - claim_->image().drawWidth()) / 2, kClaimTop);
}

const std::string& MessageShow::bodyText() const {
    // The function returns a reference, so the empty text needs an object that outlives the call.
    static const std::string none;
    return body_ ? body_->text() : none;
}

void MessageShow::claim() {
    GameSocket* s = GameConst::socket.get();
    if (!s) return;
    s->takeMailGoods(whileAlive([this](const GrantedGoods& goods) {
                         services::showGoods(goods.ids, goods.nums);
                         // Closes last, since it disposes of the reader.
                         close();
                     }),
                     id_);
}

void MessageShow::close() {
    // The mailbox is refreshed before disposal because refresh_ is a member of this reader.
    if (refresh_) refresh_();
    disPose();
}

}  // namespace orl::game
