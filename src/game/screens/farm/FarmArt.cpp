/*
 * Small helpers that the farm's screens share for figures, text styles and guide steps. Both
 * figure and guideAt can return null, and callers test for it before use.
 */
#include "screens/farm/FarmArt.h"

#include "foundation/tools/GameConst.h"
#include "foundation/tools/RoleDataer.h"
#include "platform/core/Log.h"
#include "platform/packs/MovieClip.h"
#include "platform/packs/PackManager.h"

namespace orl::game::modeart {

std::unique_ptr<MovieClip> figure(const std::string& templateId) {
    const std::string name = "mc_juese_" + templateId;
    std::unique_ptr<MovieClip> clip = GameConst::packassets ? GameConst::packassets->buildMovieClip(name) : nullptr;
    if (!clip) {
        // Reached both when no pack manager exists and when it has no such clip; the key holds the
        // clip name, so each missing clip is reported separately.
        log::problemOnce("clip:" + name, "no pack holds the clip " + name);
        return nullptr;
    }
    clip->play("play");
    return clip;
}

TextFormat textFormat(double size, std::uint32_t rgb, bool bold, TextFormat::Align align) {
    TextFormat f;
    f.size = size;
    f.color = Color::rgb(rgb);
    f.bold = bold;
    f.align = align;
    f.wrap = false;
    return f;
}

GuideHost* guideAt(int step) {
    MainWin* main = GameConst::mainwin.get();
    RoleDataer* prefs = GameConst::roledater.get();
    // Gives the guide only while the saved step equals the one asked for, so callers can call it
    // on every visit to a screen.
    if (!main || !prefs || prefs->getGuideStep() != step) return nullptr;
    return main->guidewin();
}

}  // namespace orl::game::modeart
