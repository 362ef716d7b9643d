/*
 * Chooses the art for a rank and lays the common parts of a board row into a node the caller owns.
 * layRank only adds children, in drawing order, so it suits a fresh row and not the refilling of
 * an old one.
 */
#include "screens/ladder/RankRow.h"

#include "platform/display/Image.h"
#include "platform/packs/MovieClip.h"
#include "screens/ladder/TiantiNumber.h"
#include "uicontrol/ModeArt.h"
#include "uicontrol/NumberShower.h"
#include "uicontrol/SharedTextures.h"

namespace orl::game {

namespace {
constexpr double kFrameX = 110, kFrameY = 14, kFrameSize = 120;
}  // namespace

RankArt rankArt(int rank) {
    // Rank 2 gives "num2" and "kuang2"; rank 4, and also 0 or below, gets no medal and "kuang4".
    if (rank >= 1 && rank <= 3) return {"num" + std::to_string(rank), "kuang" + std::to_string(rank)};
    return {"", "kuang4"};
}

void layRank(Node& row, int rank, int roleTemplate, int vip, double digitsShift) {
    const RankArt art = rankArt(rank);
    if (!art.medal.empty()) {
        auto& medal = row.add<Image>(sharedTexture(art.medal));
        medal.name = art.medal;
        medal.moveTo(14, 26);
    } else {
        auto& digits = row.add<TiantiNumber>();
        digits.showNumer(rank);
        // A shift of 8 starts the digits at x 32, a shift of 16 at x 24.
        digits.moveTo(40 - digitsShift, 50);
    }
    if (auto clip = modeart::figure(std::to_string(roleTemplate))) {
        clip->setScale(0.9);
        clip->moveTo(kFrameX + kFrameSize / 2, kFrameY + kFrameSize - 12);
        row.addChild(std::move(clip));
    }
    // Added after the figure, so that the frame is drawn over it.
    auto& frame = row.add<Image>(sharedTexture(art.frame));
    frame.name = art.frame;
    frame.setSize(kFrameSize, kFrameSize);
    frame.moveTo(kFrameX, kFrameY);
    auto& vipImage = row.add<Image>(sharedTexture("VIP"));
    vipImage.moveTo(250, 90);
    auto& level = row.add<NumberShower>();
    level.setNumber(vip);
    level.moveTo(250 + vipImage.drawWidth() + 4, 88);
    level.setScale(0.7);
}

}  // namespace orl::game
