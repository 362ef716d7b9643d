// Registers the game root with the module's entry: the root is made on the
// launcher's host, with the launcher's folders.
#include "frame/RootFactory.h"

#include "foundation/tools/AssetPaths.h"
#include "foundation/tools/GameConst.h"
#include "foundation/tools/GameRoot.h"
#include "frame/ChannelAdapters.h"
#include "frame/Main.h"

namespace orl::game {

namespace {
MadeRoot makeRoot() {
    const GameLaunch& launch = GameLaunch::current();
    GameConst::installedDir = launch.installed;
    GameConst::storageDir = launch.storage;
    AssetPaths::setInstalled(launch.installed);
    AssetPaths::setStorage(launch.storage);
    MainServices services;
    services.host = launch.host;
    ChannelAdapters::attach(std::make_shared<ChannelAdapters>(), services);
    auto root = std::make_unique<Main>(std::move(services));
    MadeRoot made;
    made.root = root.get();
    made.node = std::move(root);
    return made;
}

}  // namespace

void registerGameRoot() {
    GameLaunch::registerRoot(makeRoot);
}

}  // namespace orl::game
