/*
 * Turns a mode id into a small picture with a name plate. The constructor finds the id's row in
 * kModes, keeps its icon and label, then adds background, icon, plate and text in that order, so
 * that the label lies over the plate. An id without a row is logged and leaves the icon and label
 * empty.
 */
#include "uicontrol/YaosaiLogo.h"

#include <fmt/format.h>

#include "foundation/date/Lookups.h"
#include "platform/core/Log.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "uicontrol/SharedTextures.h"

namespace orl::game {

namespace {
// A row needs a code or a label: with code 0 the label goes into a std::string, which must not be
// built from null.
struct ModeSpec {
    int id;
    const char* icon;
    int code;           // a language code, or 0 when the label is given
    const char* label;  // used when code is 0
};

constexpr ModeSpec kModes[] = {
    {YaosaiLogo::JINGJI, "jingjichang", 92, nullptr},
    {YaosaiLogo::NONGCHANG, "longchang", 93, nullptr},
    {YaosaiLogo::XUNBAO, "xunbao", 86, nullptr},
    {YaosaiLogo::HEILONG, "heilonggu", 55, nullptr},
    {YaosaiLogo::SHILIANTA, "cangbaota", 85, nullptr},
    {YaosaiLogo::TIANTI, "tianti", 66, nullptr},
    {YaosaiLogo::ZHIZUNBANG, "zhizunbang", 61, nullptr},
    {YaosaiLogo::ZUANSHENG, "zhuansheng", 56, nullptr},
    {YaosaiLogo::TUJIAN, "haoyou", 62, nullptr},
    {YaosaiLogo::QIANGHUA, "qianghua", 58, nullptr},
    {YaosaiLogo::SHOP, "shangren", 65, nullptr},
    {YaosaiLogo::BAOSHI, "baoshizuofang", 54, nullptr},
    {YaosaiLogo::TUANDUI, "tuanduizhuang", 84, nullptr},
    {YaosaiLogo::GONGHUISHOP, "gonghuishop", 0, "帮派商店"},
    {YaosaiLogo::SHENSHOU, "shenshou", 0, "神兽"},
    {YaosaiLogo::SIXING, "fourstar", 0, "四星报喜"},
    {YaosaiLogo::GONGHUIZHAN, "gonghuizhan", 0, "公会战"},
    {YaosaiLogo::GONGHUIBOSS, "boss", 0, "公会BOSS"},
    {YaosaiLogo::GONGCHENG, "gongchengnuedi", 0, "攻城略地"},
    {207, "jingjichang", 0, "敬请期待"},
    {208, "jingjichang", 0, "敬请期待"},
};

constexpr double kPlateScale = 0.6;
constexpr double kLabelSize = 20;
}  // namespace

YaosaiLogo::YaosaiLogo(int modeId) : modeId_(modeId) {
    name = fmt::format("YaosaiLogo.{}", modeId);
    const ModeSpec* spec = nullptr;
    // The loop has no break, so if an id were listed twice the later row would win.
    for (const auto& m : kModes)
        if (m.id == modeId) spec = &m;
    if (!spec) {
        // An id outside the table shows the background alone.
        log::problemOnce(fmt::format("mode-id:{}", modeId), fmt::format("no mode logo for id {}", modeId));
    } else {
        icon_ = spec->icon;
        label_ = spec->code ? GetLanguageText::gettext(fmt::format("VANTREL_KVRP_CODE_{}", spec->code)) : spec->label;
    }

    auto& bg = add<Image>(sharedTexture("yaosaidi"));
    const double w = bg.drawWidth(), h = bg.drawHeight();
    if (!icon_.empty()) {
        auto& icon = add<Image>(sharedTexture(icon_));
        icon.moveTo((w - icon.drawWidth()) / 2, (h - icon.drawHeight()) / 2 - 8);
    }
    auto& plate = add<Image>(sharedTexture("lingxingbtnup"));
    plate.setScale(kPlateScale);
    // Sixty percent of the plate lies above the background's lower edge and the rest hangs below:
    // with h 100 and a plate 50 high, scaled to 30, y is 82 and the plate's bottom is at 112.
    plate.moveTo((w - plate.drawWidth() * kPlateScale) / 2, h - plate.drawHeight() * kPlateScale * 0.6);
    TextFormat f;
    f.size = kLabelSize;
    f.bold = true;
    f.color = Color::rgb(0xffffff);
    f.align = TextFormat::Align::Center;
    f.valign = TextFormat::VAlign::Center;
    f.wrap = false;
    // The text is the plate's sibling, not its child, so it is given the scaled size itself; the
    // same box and position centre the label on the plate.
    auto& text = add<TextField>(plate.drawWidth() * kPlateScale, plate.drawHeight() * kPlateScale, label_, f);
    text.moveTo(plate.x, plate.y);
    text.filters = {Filter::dropShadow(Color::rgb(0x3a2418), 1, 1, 0, 1.5)};
}

}  // namespace orl::game
