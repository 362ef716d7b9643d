/*
 * Gives the item screens their common building blocks and a few small rules about time and partner
 * tiers. The builders add a node to the parent they are given and return a reference to it, while
 * the clip functions hand ownership to the caller and may return null. Nothing here keeps state
 * between calls.
 */
#include "screens/items/ItemsKit.h"

#include <fmt/format.h>

#include <ctime>

#include "foundation/date/GameVocabulary.h"
#include "foundation/date/Partener.h"
#include "foundation/date/SocketData.h"
#include "foundation/tools/DialogFactories.h"
#include "foundation/tools/GameConst.h"
#include "foundation/tools/MainWin.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/packs/MovieClip.h"
#include "platform/packs/PackManager.h"
#include "protocol/socket/GameSocket.h"
#include "uicontrol/SharedTextures.h"
#include "uicontrol/UIButton.h"

namespace orl::game::items {

namespace {
constexpr int kOutline = 0x3b2414;
constexpr double kBackX = 530, kBackY = 90;
constexpr double kBackArrowScale = 1.4;
constexpr int kBackSkin = 2;
constexpr Point kCardAt{80, 280};
constexpr int kMidnightMinutes = 5;
}  // namespace

// The text takes no touches, so a caption laid on a button leaves the tap to the button.
TextField& addText(Node& parent, double x, double y, double w, double h, const std::string& text, const TextFormat& f,
                   bool outlined) {
    auto& t = parent.add<TextField>(w, h, text, f);
    t.moveTo(x, y);
    t.touchable = false;
    if (outlined) t.filters.push_back(Filter::glow(Color::rgb(kOutline), 2, 2, 4));
    return t;
}

// A null pack and a pack without the clip end alike, in a null result, so callers must test it
// before use. The log key holds the clip name, so each missing name is reported separately.
std::unique_ptr<MovieClip> clip(PackManager* pack, const std::string& name) {
    std::unique_ptr<MovieClip> c;
    if (pack) c = pack->buildMovieClip(name);
    if (!c) log::problemOnce("clip:" + name, fmt::format("the clip {} is missing", name));
    return c;
}

std::unique_ptr<MovieClip> partnerClip(int templateId) {
    auto c = clip(GameConst::packassets.get(), "mc_juese_" + std::to_string(GameConst::demoRole(templateId)));
    if (c) c->play("play");
    return c;
}

Node& addBackButton(Node& parent, std::function<void()> onClick) {
    auto arrow = std::make_unique<Image>(sharedTexture("backimg"));
    arrow->setScale(kBackArrowScale);
    // The arrow lies on the button and must not catch the tap meant for it.
    arrow->touchable = false;
    auto& back = parent.add<UIButton>(kBackSkin, std::move(onClick), std::move(arrow));
    back.name = "back";
    back.moveTo(kBackX, kBackY);
    return back;
}

Node* showTemplateCard(Node& over, int templateId) {
    std::unique_ptr<Node> card;
    // The maker may be unset or may return null; both lead to the notice below.
    if (DialogFactories::makeBsicRoleShow) card = DialogFactories::makeBsicRoleShow(templateId);
    if (!card) {
        // Until the partner card is built, the partner's name and introduction as a notice.
        const Partener partner(std::to_string(templateId), true);
        if (MainWin* m = root()) m->showTishi(partner.getPartnerName() + "：" + partner.getPartnerInfo());
        return nullptr;
    }
    card->moveTo(kCardAt.x, kCardAt.y);
    // The screen owns the card from here; the returned pointer only refers to it.
    return &over.addChild(std::move(card));
}

bool justAfterMidnight() {
    const std::time_t now = static_cast<std::time_t>(SystemCalendar().epochSeconds());
    std::tm local{};
    localtime_r(&now, &local);
    // Both ends count: 00:00:00 and 00:05:59 pass, 00:06:00 does not.
    return local.tm_hour == 0 && local.tm_min <= kMidnightMinutes;
}

int tierOf(int templateId) {
    // Integer division takes the hundreds, so 312 gives 3 and 569 gives 5, while 570 already gives
    // 6 and not 5.
    return templateId >= PartnerTier::kFirstFlashGold ? 6 : templateId / 100;
}

}  // namespace orl::game::items
