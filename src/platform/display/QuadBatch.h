#pragma once
// Many pictures from one texture drawn as one node, in one draw call: particles,
// digits, map tiles. Each quad is placed once, in the batch's own space.

#include <vector>

#include "platform/display/Node.h"

namespace orl {

class QuadBatch : public Node {
public:
    explicit QuadBatch(TexturePtr texture = nullptr) : texture_(std::move(texture)) {}

    // Changing the texture keeps the quads (their regions are in texture pixels).
    void setTexture(TexturePtr texture) { texture_ = std::move(texture); }
    const TexturePtr& texture() const { return texture_; }

    // Adds region (of this batch's texture; an empty region in a batch without a
    // texture draws solid colour) drawn into dst under transform. Returns the
    // quad's index, or -1.
    int addQuad(const TextureRegion& region, const Rect& dst, Color tint = Color::rgb(0xFFFFFF),
                const Matrix& transform = {});
    // Moves or recolours a quad already added.
    void setQuad(int index, const TextureRegion& region, const Rect& dst, Color tint = Color::rgb(0xFFFFFF),
                 const Matrix& transform = {});
    void clear();
    int numQuads() const { return static_cast<int>(quads_.size()); }

    bool smooth = true;
    Rect contentBounds() const override;

protected:
    void drawSelf(Renderer& r, const Matrix& world, float alpha, BlendMode blend) override;

private:
    bool makeLocal(const TextureRegion& region, const Rect& dst, Color tint, const Matrix& transform, Quad& out);

    TexturePtr texture_;
    std::vector<Quad> quads_;  // in the batch's space
    std::vector<Quad> scratch_;
};

}  // namespace orl
