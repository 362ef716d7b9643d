#pragma once
// Pictures of one layer of a dialog drawn in batches: one quad batch for each
// texture they come from, so that pictures sharing an atlas take one draw call.

#include <map>

#include "platform/display/QuadBatch.h"

namespace orl::game::services {

class PictureLayer : public Node {
public:
    // Adds the picture drawn into dst of this layer's space; an empty region adds nothing.
    void addPicture(const TextureRegion& region, const Rect& dst);
    // The picture at its own size with its upper left corner at a point.
    void addPicture(const TextureRegion& region, Point at);
    int batches() const { return static_cast<int>(batches_.size()); }

private:
    std::map<const Texture*, QuadBatch*> batches_;  // children of this layer
};

}  // namespace orl::game::services
