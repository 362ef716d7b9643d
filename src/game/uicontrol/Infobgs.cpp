#include "uicontrol/Infobgs.h"

#include <algorithm>

#include "uicontrol/SharedTextures.h"

namespace orl::game {

Infobgs::Infobgs(double width) {
    const TextureRegion t = sharedTexture("infobgs");
    batch_ = &add<QuadBatch>(t.texture);
    if (!t) return;
    // The middle is stretched without smoothing so that its edges stay hard.
    batch_->smooth = false;
    const double middle = std::max(width - (kLeftCap + kRightCap), 0.0);
    batch_->addQuad(t.sub({0, 0, kLeftCap, kHeight}), {0, 0, kLeftCap, kHeight});
    batch_->addQuad(t.sub({kLeftCap, 0, kMiddle, kHeight}), {kLeftCap, 0, middle, kHeight});
    batch_->addQuad(t.sub({kLeftCap + kMiddle, 0, kRightCap, kHeight}), {kLeftCap + middle, 0, kRightCap, kHeight});
}

}  // namespace orl::game
