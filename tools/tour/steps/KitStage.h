#pragma once
// The game's foundation for a tour step that shows the kit: the baked assets loaded
// the way start-up loads them, the language pack, a player model with a few
// values, preferences in memory and a stand-in game root.

#include <cstdint>
#include <memory>
#include <string>

#include "Tour.h"

namespace orl {
class Node;
}

namespace tour {

class KitStage {
public:
    // Loads everything; throws a DriverError when the assets are missing or fail.
    explicit KitStage(Context& ctx);
    ~KitStage();

    orl::Node& root();
    // A full-screen walnut board, at the back, for the kit's own sheets.
    void backdrop();
    // The dusk picture that stands in for the game's shared background, at the back.
    void sharedBackdrop();
    // The expedition's meadow inside the board's rim.
    void meadow();
    // A caption in the kit's text style, centred on x.
    void caption(const std::string& text, double x, double y, double size = 22, std::uint32_t colour = 0xfff3d6);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
    Context& ctx_;
};

}  // namespace tour
