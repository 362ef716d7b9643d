#include "screens/ladder/BangdanPanel.h"

#include <numbers>

#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "screens/ladder/RankRow.h"
#include "uicontrol/ModeArt.h"
#include "uicontrol/SharedTextures.h"

namespace orl::game {

namespace {
constexpr double kW = 600, kH = 140;
}

BangdanPanel::BangdanPanel(const PaihangBangData& record) {
    name = "BangdanPanel" + std::to_string(record.Score);
    touchable = false;
    // The card backdrop turned a quarter turn to lie across the row.
    auto& bg = add<Image>(sharedTexture("partnerbg"));
    bg.setSize(kH, kW);
    bg.rotation = -std::numbers::pi / 2;
    bg.moveTo(0, kH);
    // Two-digit ranks move left a little, from 20 a little more.
    layRank(*this, record.Score, record.RankRole, record.VipLv, record.Score >= 20 ? 16 : record.Score >= 10 ? 8 : 0);
    add<TextField>(300, 40, record.RankName, modeart::textFormat(30, 0x5b3620, true)).moveTo(250, 20);
    add<Image>(sharedTexture("zhanliimg")).moveTo(380, 88);
    add<TextField>(140, 36, std::to_string(record.UserZL), modeart::textFormat(26, 0x8a3a1a, true)).moveTo(456, 88);
    add<Image>(sharedTexture("zhuangshi")).moveTo(kW - 50, 10);
}

}  // namespace orl::game
