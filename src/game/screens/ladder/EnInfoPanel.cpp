/*
 * Builds an opponent card once and refills it as opponents change. The constructor lays out the
 * art, empty texts and fight button, then hands the list to resetPanel, which stores it and writes
 * figure, name, rank and power from it. The button reads the stored list at the tap, so a fight
 * goes to whoever resetPanel stored last.
 */
#include "screens/ladder/EnInfoPanel.h"

#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "platform/packs/MovieClip.h"
#include "uicontrol/ModeArt.h"
#include "uicontrol/MyButton.h"
#include "uicontrol/SharedTextures.h"

namespace orl::game {

namespace {
constexpr double kW = 210;
constexpr double kFrameX = 20, kFrameY = 18, kFrameSize = 170;
// The name bar across the frame's foot; the figure stands just above it.
constexpr double kBarH = 34, kBarY = kFrameY + kFrameSize - 36;
}  // namespace

EnInfoPanel::EnInfoPanel(std::vector<std::string> opponent, int index, Fight fight)
    : index_(index), fight_(std::move(fight)) {
    name = "EnInfoPanel" + std::to_string(index);
    add<Image>(sharedTexture("partnerbg")).setSize(kW, 330);
    add<Image>(sharedTexture("partnermovbg")).setSize(kFrameSize, kFrameSize);
    // Children are indexed in the order they were added: backdrop 0, this image 1, frame 2.
    // Anything inserted before them shifts both childAt calls.
    childAt(1)->moveTo(kFrameX, kFrameY);
    add<Image>(sharedTexture("kuang_jin")).setSize(kFrameSize, kFrameSize);
    childAt(2)->moveTo(kFrameX, kFrameY);
    figure_ = &add<Node>();
    // kBarY is 18 + 170 - 36 = 152, so the figure's origin lands at (105, 150).
    figure_->moveTo(kW / 2, kBarY - 2);
    auto& bar = add<Image>(sharedTexture("danmubar"));
    bar.setSize(kFrameSize, kBarH);
    bar.alpha = 0.6;
    bar.moveTo(kFrameX, kBarY);
    name_ = &add<TextField>(kFrameSize, 32, "", modeart::textFormat(22, 0xFFFFFF, true, TextFormat::Align::Center));
    name_->moveTo(kFrameX, kBarY + 2);
    add<Image>(sharedTexture("sortimg")).moveTo(16, 198);
    rank_ = &add<TextField>(110, 34, "", modeart::textFormat(24, 0x5b3620, true));
    rank_->moveTo(92, 200);
    add<Image>(sharedTexture("zhanliimg")).moveTo(16, 234);
    power_ = &add<TextField>(110, 34, "", modeart::textFormat(24, 0x8a3a1a, true));
    power_->moveTo(92, 236);
    // Must run before the button is added, or the button would lose its touches too.
    for (int i = 0; i < numChildren(); ++i) childAt(i)->touchable = false;
    auto& button = add<MyButton>("battleimage", [this] {
        if (fight_) fight_(opponent_, index_);
    });
    button.name = "EnInfoPanel.fight" + std::to_string(index);
    button.setScaleWhenDown(0.98);
    button.moveTo((kW - button.width()) / 2, 268);
    resetPanel(std::move(opponent));
}

void EnInfoPanel::resetPanel(std::vector<std::string> opponent) {
    opponent_ = std::move(opponent);
    // Pads a short list with empty strings, so that indexes 0 to 4 can be read here and by the
    // fight callback.
    opponent_.resize(5);
    figure_->removeChildren();
    if (!opponent_[0].empty())
        if (auto clip = modeart::figure(opponent_[0])) figure_->addChild(std::move(clip));
    name_->setText(opponent_[1]);
    rank_->setText(opponent_[2]);
    power_->setText(opponent_[3]);
}

int EnInfoPanel::mySort() const {
    return text::toInt(opponent_[2]);
}

}  // namespace orl::game
