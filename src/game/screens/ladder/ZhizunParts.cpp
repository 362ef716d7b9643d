/*
 * Holds the board table and the small nodes that the ranking screen is assembled from. A tab index
 * is the key to everything: it picks a table entry, which supplies the tab picture, the request
 * code, the value icon and the unranked text. Tabs report taps through a callback and leave the
 * marking to their owner, while rows and prize cells are built once from their data and take no
 * touches.
 */
#include "screens/ladder/ZhizunParts.h"

#include <array>
#include <cmath>

#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "screens/ladder/RankRow.h"
#include "uicontrol/ModeArt.h"
#include "uicontrol/PartnerBaidi.h"
#include "uicontrol/SharedTextures.h"
#include "uicontrol/TileCount.h"

namespace orl::game {

namespace {
// The order is the tab order, and ZhizunMain's kTabs must equal the number of entries.
constexpr std::array<ZhizunBoard, 6> kBoards = {{
    {"ZL", "zhanli", "zhanlimg", "1000名以外"},
    {"MP", "guanqia", "guanqiaimg", "200名以外"},
    {"JJ", "jingji", "jifenimg", "1000名以外"},
    {"TT", "tianti1", "zhanlimg", "1000名以外"},
    {"XL", "shilian", "cengshuimg", "1000名以外"},
    {"HL", "heilong", "jifenimg", "1000名以外"},
}};
constexpr double kTapSlop = 10;
}  // namespace

// The index is not checked and must be 0 to 5. The reference points into a constant table, so it
// stays valid.
const ZhizunBoard& zhizunBoard(int tab) {
    return kBoards[static_cast<std::size_t>(tab)];
}

TitleImg::TitleImg(int index, std::function<void(int)> choose) {
    name = "TitleImg" + std::to_string(index);
    add<Image>(sharedTexture(zhizunBoard(index).tab)).moveTo(4, 4);
    frame_ = &add<Image>(sharedTexture("biankuangxuanzhong"));
    frame_->touchable = false;
    // Tab 0 starts framed because the screen opens on board 0.
    frame_->visible = index == 0;
    double beganX = 0;
    // The closure is mutable and holds its own beganX, so the start of a touch is remembered until
    // its end, separately for each tab.
    listen(touch(), [index, choose = std::move(choose), beganX](TouchEvent& e) mutable {
        if (e.phase == TouchEvent::Phase::Began) beganX = e.global.x;
        // Only the distance across counts: a touch from 300 to 309 chooses the tab, one from 300
        // to 310 is taken as a drag.
        if (e.phase == TouchEvent::Phase::Ended && std::abs(e.global.x - beganX) < kTapSlop && choose) choose(index);
    });
}

void TitleImg::Touched() {
    frame_->visible = true;
}
void TitleImg::unTouched() {
    frame_->visible = false;
}
bool TitleImg::chosen() const {
    return frame_->visible;
}

ZhizunRole::ZhizunRole(const PaihangBangData& record, int tab) {
    name = "ZhizunRole" + std::to_string(record.Score);
    touchable = false;
    add<PartnerBaidi>(660, 140, "baidi");
    layRank(*this, record.Score, record.RankRole, record.VipLv, record.Score >= 99 ? 16 : record.Score >= 10 ? 8 : 0);
    add<TextField>(300, 40, record.RankName, modeart::textFormat(30, 0x5b3620, true)).moveTo(250, 20);
    auto& icon = add<Image>(sharedTexture(zhizunBoard(tab).icon));
    icon.moveTo(420, 86);
    // The value is UserZL on every board; only the icon beside it changes with the tab.
    add<TextField>(160, 36, std::to_string(record.UserZL), modeart::textFormat(26, 0x8a3a1a, true)).moveTo(466, 88);
    add<Image>(sharedTexture("zhuangshi")).moveTo(600, 10);
}

PaihangGoods::PaihangGoods(const std::string& goodsId, std::int64_t count) {
    name = "PaihangGoods" + goodsId;
    touchable = false;
    auto& picture = add<Image>(sharedTexture(goodsId));
    // The picture is 80 wide in a cell of 90, which leaves a gap of 10 when cells stand kWidth
    // apart.
    picture.setSize(kWidth - 10, kWidth - 10);
    add<TextField>(kWidth - 10, 30, tileCount(count),
                   modeart::textFormat(22, 0xFFFFFF, true, TextFormat::Align::Center))
        .moveTo(0, kWidth - 38)
        .filters.push_back(Filter::glow(Color::rgb(0x3a2418), 3, 3));
}

}  // namespace orl::game
