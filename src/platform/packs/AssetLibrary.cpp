#include "platform/packs/AssetLibrary.h"

#include "platform/core/Log.h"
#include "platform/display/Node.h"

namespace orl {

AssetLibrary& AssetLibrary::shared() {
    static AssetLibrary library;
    return library;
}

void AssetLibrary::init(Node& displayRoot) {
    // A root that has gone (its stage was torn down) gives way to the new one.
    if (initialised_ && root_) {
        log::debug("asset packs: already given a display root; this one is ignored");
        return;
    }
    initialised_ = true;
    root_ = displayRoot.handle<Node>();
}

}  // namespace orl
