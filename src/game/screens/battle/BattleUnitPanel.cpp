#include "screens/battle/BattleUnitPanel.h"

#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "uicontrol/SharedTextures.h"

namespace orl::game {

namespace {
constexpr const char* kIcons[] = {"xiangongicon", "deficon", "missicon", "wangzheicon"};
constexpr double kIconScale = 1.2;
constexpr double kIconX = 14;
constexpr double kFirstRow = 14;
constexpr double kTextX = 78;
constexpr double kTextWidth = 110;
constexpr double kTextHeight = 56;
constexpr double kTextSize = 26;
}  // namespace

BattleUnitPanel::BattleUnitPanel(std::int64_t initiative, std::int64_t armour, std::int64_t dodge,
                                 std::int64_t superArmour, bool playerSide) {
    name = "BattleUnitPanel";
    touchable = false;
    auto& bg = add<Image>(sharedTexture("bgjianbian"));
    bg.setSize(kWidth, kHeight);
    if (playerSide) {
        bg.scaleY = -1;
        bg.y = kHeight;
    }
    TextFormat f;
    f.size = kTextSize;
    f.bold = true;
    f.valign = TextFormat::VAlign::Center;
    for (std::size_t i = 0; i < values_.size(); ++i) {
        const double rowY = kFirstRow + kRowPitch * static_cast<double>(i);
        auto& icon = add<Image>(sharedTexture(kIcons[i]));
        icon.setScale(kIconScale);
        icon.moveTo(kIconX, rowY);
        values_[i] = &add<TextField>(kTextWidth, kTextHeight, "", f);
        values_[i]->moveTo(kTextX, rowY);
    }
    resetPanel(initiative, armour, dodge, superArmour);
}

void BattleUnitPanel::resetPanel(std::int64_t initiative, std::int64_t armour, std::int64_t dodge,
                                 std::int64_t superArmour) {
    const std::int64_t v[] = {initiative, armour, dodge, superArmour};
    for (std::size_t i = 0; i < values_.size(); ++i) values_[i]->setText(std::to_string(v[i]));
}

}  // namespace orl::game
