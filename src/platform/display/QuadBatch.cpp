/*
 * Keeps a list of quads in the batch's own space and draws them from texture_ with a single
 * drawQuads call. addQuad and setQuad both build through makeLocal, which refuses a region of
 * another texture; drawSelf then fills scratch_ with copies that carry the frame's matrix and
 * alpha. Drawing leaves the stored quads alone, so moving or fading the whole node rebuilds none
 * of them.
 */
#include "platform/display/QuadBatch.h"

#include "platform/core/Log.h"
#include "platform/display/Image.h"

namespace orl {

bool QuadBatch::makeLocal(const TextureRegion& region, const Rect& dst, Color tint, const Matrix& transform,
                          Quad& out) {
    // One texture per batch: that is what makes it one draw call.
    if (region.texture != texture_) {
        log::problemOnce("quadbatch:" + name, "a quad batch was given a picture of another texture");
        return false;
    }
    return makeQuad(region, dst, transform, tint, 1, out);
}

int QuadBatch::addQuad(const TextureRegion& region, const Rect& dst, Color tint, const Matrix& transform) {
    Quad q;
    if (!makeLocal(region, dst, tint, transform, q)) return -1;
    quads_.push_back(q);
    return numQuads() - 1;
}

// An index stays good until clear(), as quads are only ever appended. A refused region leaves the
// old quad in place.
void QuadBatch::setQuad(int index, const TextureRegion& region, const Rect& dst, Color tint, const Matrix& transform) {
    if (index < 0 || index >= numQuads()) return;
    Quad q;
    if (makeLocal(region, dst, tint, transform, q)) quads_[static_cast<std::size_t>(index)] = q;
}

void QuadBatch::clear() {
    quads_.clear();
}

Rect QuadBatch::contentBounds() const {
    if (quads_.empty()) return {};
    // Starts from a real corner, not from 0, so that the origin is not drawn into the bounds of
    // quads lying away from it.
    double l = quads_[0].corner[0].x, t = quads_[0].corner[0].y, r = l, b = t;
    for (const Quad& q : quads_)
        for (const Point& p : q.corner) {
            l = std::min(l, p.x);
            t = std::min(t, p.y);
            r = std::max(r, p.x);
            b = std::max(b, p.y);
        }
    return {l, t, r - l, b - t};
}

void QuadBatch::drawSelf(Renderer& r, const Matrix& world, float alpha, BlendMode blend) {
    if (quads_.empty()) return;
    scratch_.resize(quads_.size());
    for (std::size_t i = 0; i < quads_.size(); ++i) {
        const Quad& q = quads_[i];
        Quad& out = scratch_[i];
        for (int k = 0; k < 4; ++k) out.corner[k] = world.apply(q.corner[k]);
        out.uv = q.uv;
        // Alpha scales all four channels because the colour is premultiplied: (0.5, 0.5, 0.5, 1)
        // at alpha 0.5 becomes (0.25, 0.25, 0.25, 0.5).
        out.color = {q.color.r * alpha, q.color.g * alpha, q.color.b * alpha, q.color.a * alpha};
    }
    r.drawQuads(texture_.get(), scratch_, blend, smooth);
}

}  // namespace orl
