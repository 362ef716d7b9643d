/*
 * Cuts a region into three by three pieces along the grid and draws them as up to nine quads of
 * one texture in one call. bands() works out the cuts for one axis, in the source and in the drawn
 * box, and drawSelf pairs the two axes. Nothing is cached, so a new grid, size or texture shows at
 * the next draw.
 */
#include "platform/display/Scale9Image.h"

#include "platform/display/Image.h"

namespace orl {

Scale9Image::Scale9Image(TextureRegion region, const Rect& grid)
    : region_(std::move(region)), grid_(grid), w_(region_.width()), h_(region_.height()) {}

void Scale9Image::setTexture(TextureRegion region) {
    region_ = std::move(region);
}

namespace {
// Edges of the three source bands and of the three drawn bands along one axis.
// When the drawn size is smaller than both fixed ends, the ends shrink alike.
void bands(double full, double start, double end, double drawn, double src[4], double dst[4]) {
    start = std::clamp(start, 0.0, full);
    // A grid reaching outside the region, or turned inside out, is pulled into 0 <= start <= end
    // <= full.
    end = std::clamp(end, start, full);
    src[0] = 0;
    src[1] = start;
    src[2] = end;
    src[3] = full;
    const double fixed = start + (full - end);
    // With full 100, start 20 and end 70, the fixed ends take 50. Drawn at 200, k is 1 and dst is
    // 0, 20, 170, 200; drawn at 25, k is 0.5 and dst is 0, 10, 10, 25, which leaves the middle
    // band empty.
    const double k = fixed > drawn && fixed > 0 ? drawn / fixed : 1;
    dst[0] = 0;
    dst[1] = start * k;
    dst[2] = drawn - (full - end) * k;
    dst[3] = drawn;
}
}  // namespace

void Scale9Image::drawSelf(Renderer& r, const Matrix& world, float alpha, BlendMode blend) {
    if (!region_.texture || w_ <= 0 || h_ <= 0) return;
    double sx[4], dx[4], sy[4], dy[4];
    bands(region_.width(), grid_.x, grid_.right(), w_, sx, dx);
    bands(region_.height(), grid_.y, grid_.bottom(), h_, sy, dy);
    Quad quads[9];
    std::size_t n = 0;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const Rect src{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
            const Rect dst{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
            if (src.empty() || dst.empty()) continue;
            // n moves on only when a quad was made, so a refused piece leaves no gap in the array.
            if (makeQuad(region_.sub(src), dst, world, color, alpha, quads[n])) ++n;
        }
    r.drawQuads(region_.texture.get(), std::span<const Quad>(quads, n), blend, smooth);
}

}  // namespace orl
