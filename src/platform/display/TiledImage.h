#pragma once
// A picture repeated to fill an area (floors, wood grain, borders); tiles at the
// right and bottom edges are cut, not squeezed.

#include <vector>

#include "platform/display/Node.h"

namespace orl {

class TiledImage : public Node {
public:
    TiledImage(TextureRegion region, double w, double h);

    void setTexture(TextureRegion region) { region_ = std::move(region); }
    const TextureRegion& texture() const { return region_; }
    void setSize(double w, double h) {
        w_ = w;
        h_ = h;
    }
    // Scales each tile; 2 draws tiles twice the region's size.
    double tileScale = 1;
    // Shifts the pattern inside the area (scrolling backdrops).
    double offsetX = 0, offsetY = 0;

    Color color = Color::rgb(0xFFFFFF);
    bool smooth = true;
    Rect contentBounds() const override { return {0, 0, w_, h_}; }

protected:
    void drawSelf(Renderer& r, const Matrix& world, float alpha, BlendMode blend) override;

private:
    TextureRegion region_;
    double w_, h_;
    std::vector<Quad> quads_;
};

}  // namespace orl
