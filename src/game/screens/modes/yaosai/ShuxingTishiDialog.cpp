/*
 * Builds a panel that explains the formation rule and the four team stats, filling its rows from
 * one help text. statLines() cuts that text into numbered lines, and kRows ties each row's icon
 * and label picture to a line number. The constructor does all the work once, and the only later
 * action is the close button, which releases the dialog.
 */
#include "screens/modes/yaosai/ShuxingTishiDialog.h"

#include "foundation/date/Lookups.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "uicontrol/DialogFrame.h"
#include "uicontrol/MyButton.h"
#include "uicontrol/PartnerBaidi.h"
#include "uicontrol/SharedTextures.h"
#include "uicontrol/TextStyle.h"

namespace orl::game {

namespace {
constexpr double kScreenW = 720, kScreenH = 1280;
constexpr double kDimAlpha = 0.5;
constexpr double kFrameW = 650, kFrameH = 870;
constexpr double kFrameX = (kScreenW - kFrameW) / 2, kFrameY = 200;
constexpr double kInset = 30;
constexpr double kCloseOut = 14, kClosePress = 0.95;
constexpr double kTitleSize = 36, kTextSize = 24;
constexpr double kRowTextW = 460, kRowTextH = 150;
constexpr double kRowTop = 330, kRowPitch = 125;
constexpr double kIconX = 50, kLabelX = 100, kTextX = 170;
constexpr std::size_t kSkippedLines = 3;
constexpr std::size_t kDroppedChars = 2;
constexpr std::uint32_t kBrown = 0x3a2418;
constexpr std::uint32_t kYellow = 0xf0a400;

struct RowSpec {
    const char* icon;
    const char* label;
    std::size_t line;  // stat line, from 1
};
// Initiative, armour, dodge, super armour; the help text lists dodge before armour.
constexpr RowSpec kRows[] = {{"power", "xg", 1}, {"deficon", "hj", 3}, {"missicon", "sb", 2}, {"wangzheicon", "bt", 4}};

TextFormat format(double size, std::uint32_t color, bool bold = false) {
    return TextStyle(size, color).bold(bold);
}
}  // namespace

std::vector<std::string> ShuxingTishiDialog::statLines(const std::string& help) {
    // Windows line ends are turned into plain ones first, or each line would keep a stray carriage
    // return at its end.
    const auto lines = text::split(text::replaceAll(help, "\r\n", "\n"), "\n");
    std::vector<std::string> out;
    // A text of three lines or fewer gives an empty list.
    for (std::size_t i = kSkippedLines; i < lines.size(); ++i) {
        // Decoded to code points so that two whole characters are dropped. Cutting bytes would
        // split Chinese characters, which take three bytes each in UTF-8. As an example, "1.abc"
        // becomes "abc".
        const std::u32string chars = text::decodeUtf8(lines[i]);
        // A line of two characters or fewer becomes an empty string but keeps its place, so the
        // numbers in kRows still point at the right lines after it.
        out.push_back(chars.size() <= kDroppedChars
                          ? std::string()
                          : text::encodeUtf8(std::u32string_view(chars).substr(kDroppedChars)));
    }
    return out;
}

ShuxingTishiDialog::ShuxingTishiDialog() {
    name = "ShuxingTishiDialog";
    // The dim swallows every touch so that nothing below answers.
    dialog::addDim(*this, kDimAlpha);

    dialog::addPanel(*this, Rect{kFrameX, kFrameY, kFrameW, kFrameH});
    auto& inner = add<PartnerBaidi>(kFrameW - 2 * kInset, kFrameH - 2 * kInset - 60, "baidi");
    inner.moveTo(kFrameX + kInset, kFrameY + kInset + 60);
    // Twenty smaller than the inner panel both ways and shifted by 10, which leaves an even margin
    // of 10 on all sides.
    auto& white = add<PartnerBaidi>(kFrameW - 2 * kInset - 20, kFrameH - 2 * kInset - 80, "whitebg");
    white.alpha = 0.75;
    white.moveTo(kFrameX + kInset + 10, kFrameY + kInset + 70);

    auto& ribbon = add<Image>(sharedTexture("ribbon"));
    ribbon.moveTo(kFrameX + (kFrameW - ribbon.drawWidth()) / 2, kFrameY - 34);
    TextFormat title = format(kTitleSize, 0xfff3c8, true);
    title.font = "title";
    title.align = TextFormat::Align::Center;
    title.valign = TextFormat::VAlign::Center;
    auto& head = add<TextField>(ribbon.drawWidth(), ribbon.drawHeight() - 10, "属性说明", title);
    head.moveTo(ribbon.x, ribbon.y);
    head.filters = {Filter::dropShadow(Color::rgb(kBrown), 2, 2, 0, 2)};

    const double left = kFrameX + kInset + 30;
    auto& formation = add<TextField>(500, 34, "布阵说明", format(kTextSize, kYellow, true));
    formation.moveTo(left, kFrameY + 120);
    auto& rule = add<TextField>(kFrameW - 2 * kInset - 60, 60, "伙伴布阵位置越靠前，技能发动几率越大",
                                format(kTextSize, kBrown));
    rule.moveTo(left, kFrameY + 160);
    auto& stats = add<TextField>(500, 34, "四围属性说明", format(kTextSize, kYellow, true));
    stats.moveTo(left, kFrameY + 250);

    const auto lines = statLines(GetLanguageText::gettext(kHelpCode));
    // The first row lies at 200 + 330 - 30 = 500, and the next ones at 625, 750 and 875.
    double y = kFrameY + kRowTop - 30;
    for (const auto& row : kRows) {
        const std::string line = row.line <= lines.size() ? lines[row.line - 1] : std::string();
        // Stored in display order, not in the order of the help text.
        rows_.push_back(line);
        auto& icon = add<Image>(sharedTexture(row.icon));
        icon.setSize(40, 40);
        icon.moveTo(kFrameX + kIconX, y);
        auto& label = add<Image>(sharedTexture(row.label));
        label.moveTo(kFrameX + kLabelX, y + 4);
        auto& body = add<TextField>(kRowTextW, kRowTextH, line, format(kTextSize, kBrown));
        body.moveTo(kFrameX + kTextX, y + 4);
        y += kRowPitch;
    }

    // Added last, so that the button lies over the panels and the texts.
    close_ = &dialog::addCloseButton(
        *this, [this] { disPose(); }, "closebtn", 1, kClosePress);
    dialog::placeAtCorner(*close_, Rect{kFrameX, kFrameY, kFrameW, kFrameH}, kCloseOut, kCloseOut);
}

}  // namespace orl::game
