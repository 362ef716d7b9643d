/*
 * Free functions that build display parts for the mode screens or look up the tutorial overlay.
 * They keep no state of their own and read the pack, main window and stored preferences from
 * GameConst at each call, checking each for null before using it.
 */
#include "uicontrol/ModeArt.h"

#include "foundation/tools/GameConst.h"
#include "foundation/tools/RoleDataer.h"
#include "platform/core/Log.h"
#include "platform/display/Image.h"
#include "platform/packs/MovieClip.h"
#include "platform/packs/PackManager.h"
#include "uicontrol/SharedTextures.h"
#include "uicontrol/TextStyle.h"
#include "uicontrol/UIButton.h"

#include <cstdlib>

namespace orl::game::modeart {

std::unique_ptr<MovieClip> figure(const std::string& templateId) {
    const std::string name = "mc_juese_" + templateId;
    PackManager* pack = GameConst::packassets.get();
    std::unique_ptr<MovieClip> clip = pack ? pack->buildMovieClip(name) : nullptr;
    // A figure the pack lacks shows as the first of its tier, never as an empty frame.
    const int id = std::atoi(templateId.c_str());
    // Integer division finds the tier: "424" gives 424 / 100 * 100 + 1 = 401. Text that is no
    // number reads 0 from atoi, and ids below 100 get no substitute.
    if (!clip && pack && id >= 100) clip = pack->buildMovieClip("mc_juese_" + std::to_string(id / 100 * 100 + 1));
    if (!clip) {
        log::problemOnce("clip:" + name, "no pack holds the clip " + name);
        return nullptr;
    }
    clip->play("play");
    return clip;
}

TextFormat textFormat(double size, std::uint32_t rgb, bool bold, TextFormat::Align align) {
    return TextStyle(size, rgb).bold(bold).align(align).oneLine();
}

UIButton& backButton(Node& parent, std::function<void()> onClick, const std::string& name) {
    constexpr double kScale = 0.75, kArrowShare = 0.7;  // the arrow fills this much of the height
    constexpr double kRight = 714, kTop = 158;
    auto arrow = std::make_unique<Image>(sharedTexture("backimg"));
    // Taken before the image is moved into the button, since the pointer is empty afterwards.
    Image& icon = *arrow;
    auto& button = parent.add<UIButton>(2, std::move(onClick), std::move(arrow), kScale, kScale);
    button.name = name;
    const double w = button.button().width(), h = button.button().height();
    // With h 80 and a picture 40 high the scale is 80 * 0.7 / 40 = 1.4. A picture without height
    // keeps scale 1 rather than dividing by zero.
    const double arrowScale = icon.drawHeight() > 0 ? h * kArrowShare / icon.drawHeight() : 1;
    icon.setScale(arrowScale);
    icon.moveTo((w - icon.drawWidth() * arrowScale) / 2, (h - icon.drawHeight() * arrowScale) / 2);
    icon.touchable = false;
    // Placed by its right edge, so a wider button grows to the left.
    button.moveTo(kRight - w, kTop);
    return button;
}

GuideHost* guideAt(int step) {
    MainWin* main = GameConst::mainwin.get();
    RoleDataer* prefs = GameConst::roledater.get();
    if (!main || !prefs || prefs->getGuideStep() != step) return nullptr;
    return main->guidewin();
}

}  // namespace orl::game::modeart
