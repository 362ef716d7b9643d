/*
 * Finds the quad batch of a region's texture, creating it on first use, and appends the picture to
 * it. Batches stack in the order their textures first appear.
 */
#include "screens/services/PictureLayer.h"

namespace orl::game::services {

void PictureLayer::addPicture(const TextureRegion& region, const Rect& dst) {
    if (!region) return;
    // A reference to the map's slot, so a new batch is remembered for later pictures.
    QuadBatch*& batch = batches_[region.texture.get()];
    if (!batch) batch = &add<QuadBatch>(region.texture);
    batch->addQuad(region, dst);
}

void PictureLayer::addPicture(const TextureRegion& region, Point at) {
    addPicture(region, Rect{at.x, at.y, region.width(), region.height()});
}

}  // namespace orl::game::services
