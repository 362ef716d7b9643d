#pragma once
// The notice that follows a won boss of the newest map: over a dimmed screen it
// shows the raised limit of deployed partners, then the logo of the mode that
// opened, and closes on a tap or five seconds after it opened.

#include <optional>

#include "platform/display/Node.h"

namespace orl {
class MovieClip;
class Timer;
}  // namespace orl

namespace orl::game {

class PartnerBaidi;
class YaosaiLogo;

class NewFunOpen : public Node {
public:
    static constexpr double kLifeMs = 5000;
    static constexpr double kDimAlpha = 0.75;
    static constexpr double kFadeStep = 0.02;
    static constexpr double kStartAlpha = 0.01;
    // The stored tutorial step that the closing notice hands back to the overlay.
    static constexpr int kGuideStep = 11;

    // The mode that opens when this map becomes the highest, if any.
    static std::optional<int> modeOpenedAt(int highestMap);
    // Whether reaching this map raises the limit of deployed partners.
    static bool raisesLimitAt(int highestMap);

    NewFunOpen(int highestMap, bool limitRose);

    bool showingLimit() const { return limitPart_ && limitPart_->visible; }
    bool showingMode() const { return modePart_ && modePart_->visible; }
    bool takingTaps() const { return taps_; }
    Node* limitPart() const { return limitPart_; }
    Node* modePart() const { return modePart_; }
    YaosaiLogo* logo() const { return logo_; }
    MovieClip* openingClip() const { return opening_; }
    PartnerBaidi& dim() const { return *dim_; }

protected:
    // Resumes the tutorial when its step is still waiting.
    void onDispose() override;

private:
    void initImage(bool limitRose);
    void nextStep();
    void stepOne();
    void stepTwo();
    void checkOver();
    void gotoNextStep(TouchEvent& e);
    void overThis();

    std::optional<int> mode_;
    PartnerBaidi* dim_ = nullptr;
    Node* group_ = nullptr;
    Node* limitPart_ = nullptr;
    Node* modePart_ = nullptr;
    YaosaiLogo* logo_ = nullptr;
    MovieClip* opening_ = nullptr;
    Timer* timer_ = nullptr;
    bool fading_ = false;
    bool taps_ = false;
    bool closed_ = false;
};

}  // namespace orl::game
