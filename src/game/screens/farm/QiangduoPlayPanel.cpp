/*
 * Fills one card from a raid log entry, top to bottom: name, figure, power, age of the raid and
 * the goods taken. The age is worked out once in the constructor and kept as text, so it does not
 * advance while the card is shown.
 */
#include "screens/farm/QiangduoPlayPanel.h"

#include <chrono>

#include "platform/display/Image.h"
#include "platform/packs/MovieClip.h"
#include "screens/farm/FarmRules.h"
#include "uicontrol/ModeArt.h"
#include "uicontrol/SharedTextures.h"

namespace orl::game {

namespace {
constexpr double kW = 170, kH = 280;

std::int64_t deviceNowMs() {
    using namespace std::chrono;
    // Milliseconds since the system clock's epoch, the unit timeAgo expects for both of its times.
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}
}  // namespace

const char* QiangduoPlayPanel::iconOf(const std::string& kind) {
    // The log carries kinds as text, with the same numbers as the farm's trees: "1" diamonds, "2"
    // wood, "3" experience.
    if (kind == "1") return "diamond";
    if (kind == "2") return "mucai";
    if (kind == "3") return "exp";
    return "";
}

QiangduoPlayPanel::QiangduoPlayPanel(const RaidLogEntry& entry) {
    name = "QiangduoPlayPanel";
    touchable = false;
    add<Image>(sharedTexture("tongji")).setScale(2);
    add<TextField>(kW, 32, entry.name, modeart::textFormat(24, 0x5b3620, true, TextFormat::Align::Center))
        .moveTo(0, 10);
    // Without a clip the space stays empty; the other parts have fixed places and do not move up.
    if (auto clip = modeart::figure(entry.roleId)) {
        clip->moveTo(kW / 2, 140);
        addChild(std::move(clip));
    }
    auto& power = add<Image>(sharedTexture("power"));
    power.setSize(26, 26);
    power.moveTo(24, 150);
    add<TextField>(110, 30, entry.power, modeart::textFormat(22, 0x8a3a1a, true)).moveTo(54, 150);
    ago_ = farm::timeAgo(deviceNowMs(), farm::serverTimeMs(entry.time));
    add<TextField>(kW, 30, ago_, modeart::textFormat(20, 0x3a2418, false, TextFormat::Align::Center)).moveTo(0, 190);
    // The test looks at the first character, so the empty name of an unknown kind skips both icon
    // and amount.
    if (const char* icon = iconOf(entry.kind); *icon) {
        auto& taken = add<Image>(sharedTexture(icon));
        taken.setSize(40, 40);
        taken.moveTo(28, 226);
        add<TextField>(90, 36, entry.amount, modeart::textFormat(26, 0xC0392B, true)).moveTo(74, 230);
    }
}

}  // namespace orl::game
