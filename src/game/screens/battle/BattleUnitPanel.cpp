/*
 * Builds four rows of icon and value over a gradient, then leaves all figures to resetPanel, which
 * the constructor also calls, so the first fill and later updates share one path.
 */
#include "screens/battle/BattleUnitPanel.h"

#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "uicontrol/PartnerBaidi.h"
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
// Each row stands on a dark chip, so the figures read as a panel over a crowd that reaches them.
constexpr const char* kChipArt = "danmubar";
constexpr double kChipX = 6, kChipDrop = 6, kChipHeight = 44, kChipPadRight = 14;
}  // namespace

BattleUnitPanel::BattleUnitPanel(std::int64_t initiative, std::int64_t armour, std::int64_t dodge,
                                 std::int64_t superArmour, bool playerSide) {
    name = "BattleUnitPanel";
    touchable = false;
    auto& bg = add<Image>(sharedTexture("bgjianbian"));
    bg.setSize(kWidth, kHeight);
    if (playerSide) {
        // A negative scaleY draws the picture upward from its y, so y moves down by the full
        // height to keep it within 0 to 300.
        bg.scaleY = -1;
        bg.y = kHeight;
    }
    TextFormat f;
    f.size = kTextSize;
    f.bold = true;
    f.valign = TextFormat::VAlign::Center;
    for (std::size_t i = 0; i < values_.size(); ++i) {
        // Rows start at 14, 94, 174 and 254.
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
    for (std::size_t i = 0; i < values_.size(); ++i) {
        values_[i]->setText(std::to_string(v[i]));
        // The chip takes its width when it is made, so a new value gets a new chip; on the first
        // call the entry is still null.
        if (chips_[i]) chips_[i]->disPose();
        // From the chip's left edge to 14 past the text: a text 60 wide gives 78 - 6 + 60 + 14 =
        // 146.
        const double w = kTextX - kChipX + values_[i]->textWidth() + kChipPadRight;
        // Under the row's icon, which was added just before its value.
        auto& chip = addAt<PartnerBaidi>(childIndex(*values_[i]) - 1, w, kChipHeight, kChipArt);
        chip.moveTo(kChipX, values_[i]->y + kChipDrop);
        chip.touchable = false;
        chips_[i] = &chip;
    }
}

}  // namespace orl::game
