#pragma once
// The asset-pack library's one-time set-up: the display root that packs are built
// for. Animations of a pack advance only while they are inside that root. A pack
// whose layout is reached before the set-up, or after its root has gone, is not
// built.

#include "platform/core/Lifetime.h"

namespace orl {

class Node;

class AssetLibrary {
public:
    // The program's library.
    static AssetLibrary& shared();

    // Takes the display root; later calls are ignored while that root lives.
    void init(Node& displayRoot);
    // True while the root given lives: packs built for a root that has gone
    // would never animate, so the next root's packs wait for its own set-up.
    bool initialised() const { return initialised_ && root_; }
    Handle<Node> root() const { return root_; }

private:
    bool initialised_ = false;
    Handle<Node> root_;
};

}  // namespace orl
