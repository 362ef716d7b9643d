#pragma once
// A picture on the display list: a texture region with a tint, drawn at a size of
// its own. Swapping the texture keeps that size.

#include "platform/display/Node.h"

namespace orl {

class Image : public Node {
public:
    Image() = default;
    explicit Image(TextureRegion region);

    void setTexture(TextureRegion region);  // keeps the drawn size
    void readjustSize();                    // back to the region's own size
    const TextureRegion& texture() const { return region_; }

    void setSize(double w, double h) {
        w_ = w;
        h_ = h;
    }
    double drawWidth() const { return w_; }
    double drawHeight() const { return h_; }

    Color color = Color::rgb(0xFFFFFF);  // tint, multiplied in
    bool smooth = true;                  // false: nearest sampling

    Rect contentBounds() const override { return {0, 0, w_, h_}; }

protected:
    void drawSelf(Renderer& r, const Matrix& world, float alpha, BlendMode blend) override;

private:
    TextureRegion region_;
    double w_ = 0, h_ = 0;
};

// A solid rectangle.
class ColorRect : public Node {
public:
    ColorRect(double w, double h, Color c) : color(c), w_(w), h_(h) {}
    void setSize(double w, double h) {
        w_ = w;
        h_ = h;
    }
    Color color;
    Rect contentBounds() const override { return {0, 0, w_, h_}; }

protected:
    void drawSelf(Renderer& r, const Matrix& world, float alpha, BlendMode blend) override;

private:
    double w_, h_;
};

// Adds the quad of a region drawn into dst (local space) to a list; shared by every
// image-like node. Returns false when nothing is visible.
bool makeQuad(const TextureRegion& region, const Rect& dst, const Matrix& world, Color tint, float alpha, Quad& out);

}  // namespace orl
