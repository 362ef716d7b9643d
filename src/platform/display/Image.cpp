/*
 * Draws a textured or plain rectangle as one quad. Both drawSelf methods give makeQuad their size,
 * tint and world matrix, and pass the quad to the renderer unless makeQuad finds nothing to draw.
 */
#include "platform/display/Image.h"

namespace orl {

Image::Image(TextureRegion region) : region_(std::move(region)), w_(region_.width()), h_(region_.height()) {}

void Image::setTexture(TextureRegion region) {
    region_ = std::move(region);
}

void Image::readjustSize() {
    w_ = region_.width();
    h_ = region_.height();
}

bool makeQuad(const TextureRegion& region, const Rect& dst, const Matrix& world, Color tint, float alpha, Quad& out) {
    if (dst.w <= 0 || dst.h <= 0) return false;
    Rect inner = dst;
    Rect uv{0, 0, 0, 0};
    if (region.texture) {
        const double fw = region.fullWidth > 0 ? region.fullWidth : region.frame.w;
        const double fh = region.fullHeight > 0 ? region.fullHeight : region.frame.h;
        if (fw <= 0 || fh <= 0 || region.frame.w <= 0 || region.frame.h <= 0) return false;
        const double sx = dst.w / fw, sy = dst.h / fh;
        // The region may be a trimmed part of a larger picture, and dst covers the whole picture.
        // With dst 200 wide, fullWidth 100, offsetX 10 and a frame 60 wide, the quad starts 20 in
        // and is 120 wide.
        inner = {dst.x + region.offsetX * sx, dst.y + region.offsetY * sy, region.frame.w * sx, region.frame.h * sy};
        uv = region.frame;
    }
    out.corner[0] = world.apply({inner.x, inner.y});
    out.corner[1] = world.apply({inner.right(), inner.y});
    out.corner[2] = world.apply({inner.x, inner.bottom()});
    out.corner[3] = world.apply({inner.right(), inner.bottom()});
    out.uv = uv;
    // Premultiplied colour: red 1 with tint alpha 0.5 and node alpha 0.5 gives 0.25 for both red
    // and alpha.
    out.color = {tint.r * tint.a * alpha, tint.g * tint.a * alpha, tint.b * tint.a * alpha, tint.a * alpha};
    return true;
}

void Image::drawSelf(Renderer& r, const Matrix& world, float alpha, BlendMode blend) {
    if (!region_.texture) return;
    Quad q;
    if (makeQuad(region_, {0, 0, w_, h_}, world, color, alpha, q))
        r.drawQuads(region_.texture.get(), std::span<const Quad>(&q, 1), blend, smooth);
}

void ColorRect::drawSelf(Renderer& r, const Matrix& world, float alpha, BlendMode blend) {
    Quad q;
    if (makeQuad(TextureRegion{}, {0, 0, w_, h_}, world, color, alpha, q))
        r.drawQuads(nullptr, std::span<const Quad>(&q, 1), blend, false);
}

}  // namespace orl
