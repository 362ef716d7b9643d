/*
 * Builds a feature screen's top bar from a table row picked by type. The constructor creates the
 * title and the counters with empty texts, then resetPanel fills them from the table and the
 * player's data. counters_ pairs each icon name with its text field, and that name also selects
 * the amount to show. Amounts are read only when resetPanel runs, so a screen has to call it after
 * they change.
 */
#include "uicontrol/FunctionNomaTop.h"

#include <array>

#include "foundation/date/SocketData.h"
#include "foundation/tools/GameConst.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "uicontrol/PartnerBaidi.h"
#include "uicontrol/SharedTextures.h"

namespace orl::game {

namespace {
struct TypeSpec {
    const char* title;
    std::array<const char*, 3> counters;  // icon textures; nullptr ends the list
};

// Rows are indexed by FunctionNomaTop::Type, so their order must match the enum. Row 11, QIANGHUA,
// has no title here because setTitle supplies it.
constexpr std::array<TypeSpec, 16> kTypes = {{
    {"勇气之城", {"coin", "diamond", "m1"}},
    {"农场", {"coin", "diamond", "1613"}},
    {"酒馆", {"coin", "diamond", "m1"}},
    {"兑换", {"1601", "1627", nullptr}},
    {"放学别走", {"coin", "diamond", nullptr}},
    {"黑龙谷", {"coin", "diamond", nullptr}},
    {"试练塔", {"coin", "diamond", nullptr}},
    {"竞技场", {"coin", "diamond", nullptr}},
    {"狼牙榜", {"coin", "diamond", nullptr}},
    {"转生", {"coin", "diamond", nullptr}},
    {"图鉴", {"coin", "diamond", nullptr}},
    {"", {"coin", "diamond", nullptr}},
    {"商城", {"coin", "diamond", nullptr}},
    {"宝石作坊", {"coin", "diamond", nullptr}},
    {"团队装", {"coin", "diamond", nullptr}},
    {"精彩活动", {"coin", "diamond", nullptr}},
}};

constexpr double kBarWidth = 800, kBarHeight = 80;
constexpr double kTitleSize = 40;
constexpr Rect kTitleBox{20, 12, 200, 56};
// Counters start at x 220, 386 and 552; the third ends at 712, just inside the 720-wide screen.
constexpr double kCounterLeft = 220, kCounterPitch = 166, kCounterTop = 17;
constexpr double kCounterWidth = 160, kCounterHeight = 45, kIconSize = 40;

// The names must match the icon textures in kTypes. A name without a branch here shows 0, as does
// a bar drawn while there is no player data.
std::int32_t countFor(const std::string& icon) {
    SocketData* data = GameConst::socketData.get();
    if (!data) return 0;
    if (icon == "coin") return data->getPlayerGold();
    if (icon == "diamond") return data->getPlayerZuanshi();
    if (icon == "m1") return data->getPlayerXunzhang();
    if (icon == "1613") return data->getPlayerMucai();
    if (icon == "1601") return data->getPlayerStone();
    if (icon == "1627") return data->getPlayerFlashStone();
    return 0;
}

// A type outside 0 to 15 borrows row 0, which keeps the array index in range.
const TypeSpec& specOf(int type) {
    return kTypes[static_cast<std::size_t>(type >= 0 && type < 16 ? type : 0)];
}
}  // namespace

FunctionNomaTop::FunctionNomaTop(int type) : type_(type) {
    name = "FunctionNomaTop";
    auto& bg = add<Image>(sharedTexture("topbg1"));
    bg.setSize(kBarWidth, kBarHeight);
    bg.smooth = false;
    // (800 - 720) / 2 puts the left edge at -40 and the right edge at 760.
    bg.x = -(kBarWidth - 720) / 2;  // overhangs both sides

    TextFormat tf;
    tf.font = "title";
    tf.size = kTitleSize;
    tf.color = Color::rgb(0xfff0a8);
    tf.wrap = false;
    tf.valign = TextFormat::VAlign::Center;
    title_ = &add<TextField>(kTitleBox.w, kTitleBox.h, "", tf);
    title_->moveTo(kTitleBox.x, kTitleBox.y);
    title_->filters = {Filter::dropShadow(Color::rgb(0x3a2418), 2, 2, 0, 2)};

    int index = 0;
    for (const char* icon : specOf(type).counters) {
        if (!icon) break;
        auto& frame = add<PartnerBaidi>(kCounterWidth, kCounterHeight, "bardi");
        frame.moveTo(kCounterLeft + index * kCounterPitch, kCounterTop);
        auto& iconImage = frame.add<Image>(sharedTexture(icon));
        iconImage.setSize(kIconSize, kIconSize);
        // The icon sticks out 6 past the counter's left edge and is centred in its height: (45 -
        // 40) / 2 = 2.5.
        iconImage.moveTo(-6, (kCounterHeight - kIconSize) / 2);
        TextFormat vf;
        vf.size = 24;
        vf.color = Color::rgb(0xffffff);
        vf.align = TextFormat::Align::Center;
        vf.valign = TextFormat::VAlign::Center;
        vf.wrap = false;
        auto& value = frame.add<TextField>(kCounterWidth - kIconSize, kCounterHeight, "", vf);
        // The number's box runs from 36 to 156 within the 160-wide counter, beside the icon, which
        // ends at 34.
        value.x = kIconSize - 4;
        counters_.push_back({icon, &value});
        ++index;
    }
    // Has to come last, since it writes through title_ and every pointer in counters_.
    resetPanel();
}

// Also puts the table's title back, so on a QIANGHUA bar setTitle must be called again afterwards.
void FunctionNomaTop::resetPanel() {
    title_->setText(specOf(type_).title);
    for (auto& c : counters_) c.value->setText(GameConst::getNumberString(countFor(c.icon)));
}

void FunctionNomaTop::setTitle(const std::string& title) {
    if (type_ == QIANGHUA) title_->setText(title);
}

const std::string& FunctionNomaTop::title() const {
    return title_->text();
}

std::vector<std::string> FunctionNomaTop::counterTexts() const {
    std::vector<std::string> out;
    for (const auto& c : counters_) out.push_back(c.value->text());
    return out;
}

}  // namespace orl::game
