#pragma once
// Small helpers of the farm and ladder screens: a partner's animated figure,
// a text field in the screens' usual look, and the tutorial's stored step.

#include <functional>
#include <memory>
#include <string>

#include "platform/display/TextField.h"

namespace orl {
class MovieClip;
}

namespace orl::game {
class GuideHost;
class UIButton;
}  // namespace orl::game

namespace orl::game::modeart {

// The clip "mc_juese_" + template id playing "play"; null (logged once) when missing.
std::unique_ptr<MovieClip> figure(const std::string& templateId);
TextFormat textFormat(double size, std::uint32_t rgb, bool bold = false,
                      TextFormat::Align align = TextFormat::Align::Left);
// The back button of a mode screen at the top right, its arrow centred on it.
UIButton& backButton(Node& parent, std::function<void()> onClick, const std::string& name);
// The tutorial overlay when a tutorial runs and stands at this step, else null.
GuideHost* guideAt(int step);

}  // namespace orl::game::modeart
