#pragma once
// A picture that stretches without stretching its edges: the corners keep their
// size, the edges stretch one way and the centre both. Panels and buttons.

#include "platform/display/Node.h"

namespace orl {

class Scale9Image : public Node {
public:
    // grid: the stretchable centre, in the region's untrimmed coordinates.
    Scale9Image(TextureRegion region, const Rect& grid);

    void setTexture(TextureRegion region);  // keeps the drawn size and the grid
    const TextureRegion& texture() const { return region_; }
    void setGrid(const Rect& grid) { grid_ = grid; }
    const Rect& grid() const { return grid_; }
    void setSize(double w, double h) {
        w_ = w;
        h_ = h;
    }
    double drawWidth() const { return w_; }
    double drawHeight() const { return h_; }

    Color color = Color::rgb(0xFFFFFF);
    bool smooth = true;
    Rect contentBounds() const override { return {0, 0, w_, h_}; }

protected:
    void drawSelf(Renderer& r, const Matrix& world, float alpha, BlendMode blend) override;

private:
    TextureRegion region_;
    Rect grid_;
    double w_, h_;
};

}  // namespace orl
