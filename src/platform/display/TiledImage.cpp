#include "platform/display/TiledImage.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/display/Image.h"

namespace orl {

namespace {
// More tiles than this is a mistake (a tiny tile over a big area), not a picture.
constexpr double kMaxTiles = 16384;
}  // namespace

TiledImage::TiledImage(TextureRegion region, double w, double h) : region_(std::move(region)), w_(w), h_(h) {}

void TiledImage::drawSelf(Renderer& r, const Matrix& world, float alpha, BlendMode blend) {
    const double tw = region_.width() * tileScale, th = region_.height() * tileScale;
    if (!region_.texture || tw <= 0 || th <= 0 || w_ <= 0 || h_ <= 0) return;
    if (std::ceil(w_ / tw + 1) * std::ceil(h_ / th + 1) > kMaxTiles) {
        log::problemOnce("tiles:" + name, "a tiled picture would need too many tiles");
        return;
    }
    // The first tile starts at or before the area's edge.
    const double x0 = std::fmod(offsetX, tw) - (std::fmod(offsetX, tw) > 0 ? tw : 0);
    const double y0 = std::fmod(offsetY, th) - (std::fmod(offsetY, th) > 0 ? th : 0);
    quads_.clear();
    for (double y = y0; y < h_; y += th)
        for (double x = x0; x < w_; x += tw) {
            // Cut the tile to the area, in both the picture and the source.
            const Rect cell = Rect{x, y, tw, th}.intersected({0, 0, w_, h_});
            if (cell.empty()) continue;
            const Rect src{(cell.x - x) / tileScale, (cell.y - y) / tileScale, cell.w / tileScale, cell.h / tileScale};
            Quad q;
            if (makeQuad(region_.sub(src), cell, world, color, alpha, q)) quads_.push_back(q);
        }
    r.drawQuads(region_.texture.get(), quads_, blend, smooth);
}

}  // namespace orl
