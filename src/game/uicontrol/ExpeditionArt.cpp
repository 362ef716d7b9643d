/*
 * Looks up clips by name in the registry's packs and reports whether the main screen is up. Both
 * clip functions go through fromPack, so a missing pack and a missing clip end alike: one log
 * entry per name and a null result that callers must check.
 */
#include "uicontrol/ExpeditionArt.h"

#include "foundation/tools/GameConst.h"
#include "foundation/tools/Panels.h"
#include "platform/core/Log.h"
#include "platform/packs/PackManager.h"

namespace orl::game::expedition {

namespace {
std::unique_ptr<MovieClip> fromPack(const std::shared_ptr<PackManager>& pack, const std::string& name) {
    std::unique_ptr<MovieClip> clip = pack ? pack->buildMovieClip(name) : nullptr;
    if (!clip) log::problemOnce("clip:" + name, "no pack holds the clip " + name);
    return clip;
}
}  // namespace

std::unique_ptr<MovieClip> roleClip(int roleid) {
    // The id passes through demoRole first, so the clip's number can differ from roleid.
    return fromPack(GameConst::packassets, "mc_juese_" + std::to_string(GameConst::demoRole(roleid)));
}

std::unique_ptr<MovieClip> effectClip(const std::string& name) {
    return fromPack(GameConst::mainpackassets, name);
}

bool mainScreenShown() {
    MainWin* main = GameConst::mainwin.get();
    return main && main->nowPanel() == Panels::MAIN;
}

}  // namespace orl::game::expedition
