/*
 * Composes a frame once, in the constructor, as quads of a single texture in one batch.
 */
#include "uicontrol/PartnerBaidi.h"

#include <algorithm>
#include <cmath>

#include "uicontrol/SharedTextures.h"

namespace orl::game {

PartnerBaidi::PartnerBaidi(double width, double height, const std::string& textureName, int /*source*/)
    : PartnerBaidi(width, height, sharedTexture(textureName)) {}

PartnerBaidi::PartnerBaidi(double width, double height, const TextureRegion& texture)
    : w_(width), h_(height), batch_(&add<QuadBatch>(texture.texture)) {
    build(texture);
}

void PartnerBaidi::build(const TextureRegion& t) {
    if (!t) return;
    const double cw = t.width() / 3, ch = t.height() / 3;
    // Pieces count row by row from the top left: 0 to 2 on top, 3 to 5 in the middle, 6 to 8 at
    // the bottom.
    auto piece = [&](int index) { return t.sub({(index % 3) * cw, (index / 3) * ch, cw, ch}); };
    // Smaller than two cells is not a frame; the pieces then simply overlap.
    const double w = std::max(w_ - 2 * cw, 0.0);
    const double h = std::max(h_ - 2 * ch, 0.0);
    // A frame 720 wide with cells of 50 leaves w = 620, so n = 12 whole tiles and rest = 20.
    const int n = static_cast<int>(std::floor(w / cw));
    const double rest = w - n * cw;

    batch_->addQuad(piece(0), {0, 0, cw, ch});
    batch_->addQuad(piece(2), {w_ - cw, 0, cw, ch});
    batch_->addQuad(piece(6), {0, h_ - ch, cw, ch});
    batch_->addQuad(piece(8), {w_ - cw, h_ - ch, cw, ch});
    batch_->addQuad(piece(3), {0, ch, cw, h});
    batch_->addQuad(piece(5), {w_ - cw, ch, cw, h});
    batch_->addQuad(piece(4), {cw, ch, w, h});
    for (int i = 0; i <= n; ++i) {
        // The last tile squeezes the whole piece into the remaining width instead of cropping it.
        const double tileW = i < n ? cw : rest;
        batch_->addQuad(piece(1), {cw + i * cw, 0, tileW, ch});
        batch_->addQuad(piece(7), {cw + i * cw, h_ - ch, tileW, ch});
    }
}

}  // namespace orl::game
