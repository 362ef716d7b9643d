// The game module's entry: the launcher calls it once with what it hands over. It
// configures the registry from the settings, makes the game root through the
// factory that the frame floor registers, and makes the three hand-over calls.

#include <exception>
#include <string>
#include <type_traits>

#include "foundation/tools/GameConst.h"
#include "foundation/tools/GameRoot.h"
#include "frame/RootFactory.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/display/Node.h"
#include "platform/host/ModuleStart.h"
#include "platform/sdk/Services.h"

namespace {

constexpr int kDefaultGatewayPort = 6389;

orl::game::FoundationSettings foundationSettings(const orl::game::GameLaunch& launch) {
    orl::game::FoundationSettings s;
    const std::string gateway = launch.setting("gateway");
    const auto colon = gateway.rfind(':');
    if (colon != std::string::npos) {
        s.gatewayHost = gateway.substr(0, colon);
        s.gatewayPort = orl::text::toInt(gateway.substr(colon + 1));
    }
    if (s.gatewayPort <= 0) s.gatewayPort = kDefaultGatewayPort;
    s.defaultUid = launch.setting("default-uid");
    // The announcement and the event file come from the launcher's update host.
    s.updateHost = launch.setting("update-host", s.updateHost);
    s.eventHost = s.updateHost;
    return s;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) bool orlendia_module_start(orl::ModuleStart& start,
                                                                             std::string& error) {
    using orl::game::GameLaunch;
    static_assert(std::is_same_v<decltype(orlendia_module_start), orl::ModuleEntry>);
    try {
        GameLaunch& launch = GameLaunch::current();
        launch.host = start.host;
        launch.storage = start.storage;
        launch.installed = start.installed;
        launch.channel = start.channel;
        launch.settings = start.settings;
        orl::game::GameConst::configure(foundationSettings(launch));
        orl::sdk::Services::configure(start.storage);

        orl::game::registerGameRoot();
        const auto& factory = GameLaunch::rootFactory();
        if (!factory) {
            // The game root is not part of this build yet: nothing to start.
            orl::log::info("game module: no game root in this build");
            return true;
        }
        orl::game::MadeRoot made = factory();
        if (!made.node || !made.root) {
            error = "the game root could not be made";
            return false;
        }
        if (start.classic) made.root->setClassicSprite(*start.classic, start.stageW, start.stageH);
        made.root->setHot(true);
        made.root->initMainWin(start.channel);
        if (start.parent) {
            start.parent->removeChildren();
            start.parent->addChild(std::move(made.node));
        }
        return true;
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
}
