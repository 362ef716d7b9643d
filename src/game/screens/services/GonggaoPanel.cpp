/*
 * Stacks the announcements from top to bottom inside a shared dialog frame. The constructor walks
 * the parsed document once, formats each body, estimates its box and then corrects the height by
 * the laid-out text, so that each entry starts below the real end of the one before.
 */
#include "screens/services/GonggaoPanel.h"

#include <algorithm>

#include "foundation/tools/GameConst.h"
#include "platform/core/Text.h"
#include "platform/io/Xml.h"
#include "screens/services/ServiceArt.h"

namespace orl::game {

namespace {
constexpr double kFrameX = 30, kFrameY = 150;
constexpr double kFirstTop = 98, kBodyGap = 50, kEntryGap = 10;
constexpr double kTitleW = 500, kTitleSize = 30, kBodySize = 24;
constexpr double kBodyLeft = 30;
constexpr std::size_t kRowBytes = 40, kExtraBytes = 4;
constexpr double kPixelsPerByte = 15, kWideBody = 600;
}  // namespace

// "a#b" becomes a tab and "a", a line break, then a tab and "b"; text without "#" just gains the
// leading tab.
std::string GonggaoPanel::formatInfo(const std::string& info) {
    if (!text::contains(info, "#")) return "\t" + info;
    std::string out;
    for (const auto& piece : text::split(info, "#")) out += (out.empty() ? "\t" : "\n\t") + piece;
    return out;
}

GonggaoPanel::BodyBox GonggaoPanel::bodyBox(const std::string& formatted) {
    // The text's length plus 4 spare bytes sets the box. A length of 20 gives 24, so 15 * 24 = 360
    // wide and one row of 36. From 40 on the width stays at 600 and rows are added: 84 gives 84 /
    // 40 + 1 = 3 rows, 108 high.
    const std::size_t n = text::gbLength(formatted) + kExtraBytes;
    const double w = n <= kRowBytes ? kPixelsPerByte * static_cast<double>(n) : kWideBody;
    const double pieces = static_cast<double>(text::split(formatted, "\n").size());
    // Each piece begins a line of its own, so each needs a row at least.
    const double h = std::max(kPieceHeight * static_cast<double>(n / kRowBytes + 1), kPieceHeight * pieces);
    return {w, h};
}

GonggaoPanel::GonggaoPanel() {
    name = "GonggaoPanel";
    services::dialogFrame(*this, {kFrameX, kFrameY, kFrameW, kFrameH}, "公告", whileAlive([this] { disPose(); }));
    const XmlSlot& doc = GameConst::gonggaoXml;
    // With no document loaded the dialog still opens and can be closed, with an entry count of 0.
    if (!doc) return;
    double top = kFrameY + kFirstTop;
    TextFormat titleFormat = services::format(kTitleSize, 0x8A3A12, TextFormat::Align::Center, true);
    titleFormat.wrap = false;
    const TextFormat bodyFormat = services::format(kBodySize, 0x4A3020);
    for (auto entry : doc->root().children("gonggao")) {
        ++entries_;
        services::label(*this, {kFrameX + (kFrameW - kTitleW) / 2, top, kTitleW, kBodyGap}, entry.child_value("title"),
                        titleFormat);
        const std::string body = formatInfo(entry.child_value("info"));
        const BodyBox box = bodyBox(body);
        auto& text = services::label(*this, {kFrameX + kBodyLeft, top + kBodyGap, box.w, box.h}, body, bodyFormat);
        // Never shorter than what the text needs once wrapped.
        const double h = std::max(box.h, text.textHeight());
        text.setSize(box.w, h);
        // The first title stands at 150 + 98 = 248 and its body at 298; a body 36 high puts the
        // next title at 344.
        top += kBodyGap + h + kEntryGap;
    }
}

}  // namespace orl::game
