/*
 * Gives the service dialogs a common look and a few small helpers. dialogFrame lays the shared
 * parts over the host from back to front and returns pointers to those a dialog may adjust; the
 * host owns them. The other functions are independent of each other and keep no state.
 */
#include "screens/services/ServiceArt.h"

#include "foundation/tools/GameConst.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "platform/packs/MovieClip.h"
#include "platform/packs/PackManager.h"
#include "uicontrol/DialogFrame.h"
#include "uicontrol/MyButton.h"
#include "uicontrol/PartnerBaidi.h"
#include "uicontrol/SharedTextures.h"
#include "uicontrol/TextStyle.h"

namespace orl::game::services {

namespace {
constexpr double kRibbonW = 420, kRibbonH = 84;
constexpr double kRibbonRise = 38;  // the ribbon stands this far above the frame
constexpr double kTitleSize = 36;
constexpr double kCloseInset = 14;
constexpr double kClosePress = 0.95;
}  // namespace

TextFormat format(double size, int colour, TextFormat::Align align, bool title) {
    TextStyle style(size, static_cast<std::uint32_t>(colour));
    style.align(align);
    if (title) style.title();
    return style;
}

DialogParts dialogFrame(Node& host, Rect frame, const std::string& title, std::function<void()> onClose, double dimTop,
                        double closeScale) {
    DialogParts parts;
    // The dim goes in first and the close button last, so that the button lies above the frame,
    // the ribbon and the title.
    dialog::addDim(host, kDimAlpha, dialog::DimTouches::Pass, dimTop);
    parts.frame = &dialog::addPanel(host, frame);
    auto& ribbon = host.add<Image>(sharedTexture("titleribbon"));
    ribbon.setSize(kRibbonW, kRibbonH);
    // For a frame at 50, 170 and 620 wide, the ribbon starts at x 50 + 100 = 150 and y 132.
    ribbon.moveTo(frame.x + (frame.w - kRibbonW) / 2, frame.y - kRibbonRise);
    ribbon.touchable = false;
    TextFormat f = format(kTitleSize, 0xFFF3B0, TextFormat::Align::Center, true);
    f.valign = TextFormat::VAlign::Center;
    f.wrap = false;
    parts.title = &host.add<TextField>(kRibbonW, kRibbonH - 16, title, f);
    // The title's box is 16 lower than the ribbon and starts 4 down, so the text centres at 38 of
    // 84, slightly above the ribbon's middle.
    parts.title->moveTo(ribbon.x, ribbon.y + 4);
    parts.title->touchable = false;
    auto& close = dialog::addCloseButton(host, std::move(onClose), "closebtn", closeScale, kClosePress);
    // The drawn width is scaled before it is subtracted, so the button sticks out 14 past the
    // frame's right edge at any closeScale.
    close.moveTo(frame.x + frame.w - close.image().drawWidth() * closeScale + kCloseInset, frame.y - kCloseInset);
    parts.close = &close;
    return parts;
}

// An unloaded main pack and an unknown name both end in null, so callers must test the result.
std::unique_ptr<MovieClip> mainClip(const std::string& name) {
    std::unique_ptr<MovieClip> clip =
        GameConst::mainpackassets ? GameConst::mainpackassets->buildMovieClip(name) : nullptr;
    if (!clip) log::problemOnce("clip:" + name, "no pack holds the clip " + name);
    return clip;
}

// Goods and counts are matched by position, so both lists need the same number of entries in the
// same order.
void showGoods(const std::string& ids, const std::string& counts, char separator) {
    MainWin* main = GameConst::mainwin.get();
    if (!main) return;
    const std::string sep(1, separator);
    main->showGoodsGet(text::split(ids, sep), text::split(counts, sep));
}

TextField& label(Node& parent, Rect box, const std::string& text, const TextFormat& f) {
    auto& t = parent.add<TextField>(box.w, box.h, text, f);
    t.moveTo(box.x, box.y);
    t.touchable = false;
    return t;
}

}  // namespace orl::game::services

namespace orl::game::services {
// Searching for "G10" in "G100,G10", the first hit is followed by a digit and rejected, and the
// search goes on from the next character to the hit at the end. Only what follows is tested, so
// "AG10" also counts as holding "G10".
bool hasCode(const std::string& list, const std::string& code) {
    // An empty code is found at the start of any list, so it has to be turned away first.
    if (code.empty()) return false;
    for (std::size_t at = list.find(code); at != std::string::npos; at = list.find(code, at + 1)) {
        const std::size_t end = at + code.size();
        if (end >= list.size() || list[end] < '0' || list[end] > '9') return true;
    }
    return false;
}
}  // namespace orl::game::services
