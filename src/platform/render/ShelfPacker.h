#pragma once
// Places rectangles on a surface in rows ("shelves"), for pictures that come and
// go together: nothing is given back one by one, the whole surface is reset.

#include <vector>

namespace orl {

class ShelfPacker {
public:
    ShelfPacker(int width, int height) : width_(width), height_(height) {}

    // A free place for w × h, or false when the surface has none left.
    bool place(int w, int h, int& x, int& y) {
        if (w <= 0 || h <= 0 || w > width_ || h > height_) return false;
        // The lowest shelf it fits on without wasting more than half its height.
        for (Shelf& s : shelves_) {
            if (h > s.height || h * kWaste < s.height || s.used + w > width_) continue;
            x = s.used;
            y = s.y;
            s.used += w;
            return true;
        }
        if (top_ + h <= height_) {
            shelves_.push_back({top_, h, w});
            x = 0;
            y = top_;
            top_ += h;
            return true;
        }
        // No room for a new shelf: any that is tall and wide enough.
        for (Shelf& s : shelves_) {
            if (h > s.height || s.used + w > width_) continue;
            x = s.used;
            y = s.y;
            s.used += w;
            return true;
        }
        return false;
    }
    void reset() {
        shelves_.clear();
        top_ = 0;
    }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    static constexpr int kWaste = 2;
    struct Shelf {
        int y, height, used;
    };
    int width_, height_;
    int top_ = 0;
    std::vector<Shelf> shelves_;
};

}  // namespace orl
