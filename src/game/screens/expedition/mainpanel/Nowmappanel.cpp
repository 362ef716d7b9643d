/*
 * Builds a map card and turns a tap on it into a request to move the expedition. The constructor
 * reads the player model once to set the mark and the veil, and keeps the picture layer hidden
 * until initAssets shows it. A tap runs through onTouch to tapped, which weighs the team's power
 * against the card's row in the power table, then moves the mark and sends the request. Cards
 * share GameConst::nowmappanel, the handle of the card that holds the mark, so a newly chosen card
 * can clear the old one.
 */
#include "screens/expedition/mainpanel/Nowmappanel.h"

#include <cmath>

#include "foundation/date/SocketData.h"
#include "foundation/tools/GameConst.h"
#include "foundation/tools/GameSound.h"
#include "foundation/tools/GuideSteps.h"
#include "foundation/tools/RoleDataer.h"
#include "foundation/tools/SocketLink.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/io/Xml.h"
#include "uicontrol/SharedTextures.h"
#include "uicontrol/TextStyle.h"

namespace orl::game {

namespace {
constexpr int kCardPictures = 4;
constexpr double kCardScale = 2;
constexpr Rect kNameBox{150, 30, 300, 40};
constexpr Rect kChapterBox{150, 76, 300, 30};
constexpr Rect kPowerBox{150, 112, 240, 34};
constexpr Point kPowerIconAt{396, 110};
constexpr Point kMarkAt{10, 20};
constexpr int kNameColour = 0x4A2A12;
constexpr int kPowerColour = 0xB22A1A;
constexpr double kVeilAlpha = 0.6;
constexpr int kVeilColour = 0x1E140C;

TextFormat cardText(double size, int colour) {
    return TextStyle(size, static_cast<std::uint32_t>(colour)).bold().oneLine();
}
}  // namespace

int Nowmappanel::powerRows() {
    if (!GameConst::guankazhanliXml) return 0;
    return static_cast<int>(GameConst::guankazhanliXml->selectAll("//guanqia").size());
}

// Maps count from 1 and rows from 0, so map 3 reads the row at index 2. A missing table or a map
// below 1 also gives 0.
std::int32_t Nowmappanel::requiredPower(int map) {
    if (!GameConst::guankazhanliXml || map < 1) return 0;
    auto rows = GameConst::guankazhanliXml->selectAll("//guanqia");
    if (static_cast<std::size_t>(map) > rows.size()) return 0;
    return text::toInt(rows[static_cast<std::size_t>(map) - 1].node().child("zhanli").text().as_string());
}

std::string Nowmappanel::refusal(std::int32_t required) {
    return "前方太凶险，战力到达" + std::to_string(required) +
           "再来吧。可通过招募突破伙伴，强化团队装等方式大幅提升战力";
}

Nowmappanel::Nowmappanel(int map, std::function<void()> changed)
    : map_(map), required_(requiredPower(map)), changed_(std::move(changed)) {
    name = "Nowmappanel" + std::to_string(map);
    parts_ = &add<Node>();
    parts_->visible = false;
    // The pictures repeat over the maps: map 4 gives (4 - 1) % 4 + 1 = 4, and map 5 starts again
    // at 1.
    const std::string cardPicture = "fubenmap" + std::to_string((map - 1) % kCardPictures + 1);
    auto& card = parts_->add<Image>(sharedTexture(cardPicture));
    card.setScale(kCardScale);
    const auto& names = GameConst::mapNameArr();
    // A map number outside the name table leaves the name blank instead of indexing past its end.
    const std::string mapName = map >= 1 && static_cast<std::size_t>(map) <= names.size() ? names[map - 1] : "";
    parts_->add<TextField>(kNameBox.w, kNameBox.h, mapName, cardText(30, kNameColour)).moveTo(kNameBox.x, kNameBox.y);
    parts_->add<TextField>(kChapterBox.w, kChapterBox.h, "第" + std::to_string(map) + "章", cardText(22, kNameColour))
        .moveTo(kChapterBox.x, kChapterBox.y);
    parts_->add<TextField>(kPowerBox.w, kPowerBox.h, std::to_string(required_), cardText(26, kPowerColour))
        .moveTo(kPowerBox.x, kPowerBox.y);
    parts_->add<Image>(sharedTexture("power")).moveTo(kPowerIconAt.x, kPowerIconAt.y);
    mark_ = &parts_->add<Image>(sharedTexture("saodang"));
    mark_->moveTo(kMarkAt.x, kMarkAt.y);
    SocketData* data = GameConst::socketData.get();
    mark_->visible = data && data->getNowMap() == map;
    // The current map's card registers here so that the first tap on another card finds a mark to
    // clear.
    if (mark_->visible) GameConst::nowmappanel = handle<Nowmappanel>();
    // The lock veil darkens the card in the card's own outline, rounded corners included.
    veil_ = &parts_->add<Image>(sharedTexture(cardPicture));
    veil_->setScale(kCardScale);
    veil_->color = Color::rgb(kVeilColour);
    veil_->alpha = kVeilAlpha;
    veil_->visible = data && map > data->getMaxMap();
    for (int i = 0; i < parts_->numChildren(); ++i) parts_->childAt(i)->touchable = false;
    listen(touch(), [this](TouchEvent& e) { onTouch(e); });
}

void Nowmappanel::initAssets() {
    parts_->visible = true;
}

void Nowmappanel::setIn() {
    mark_->visible = true;
}
void Nowmappanel::overIn() {
    mark_->visible = false;
}
void Nowmappanel::hideMengban() {
    veil_->visible = false;
}
bool Nowmappanel::marked() const {
    return mark_->visible;
}
bool Nowmappanel::veiled() const {
    return veil_->visible;
}

Rect Nowmappanel::contentBounds() const {
    return {0, 0, kCardWidth, kCardHeight};
}

void Nowmappanel::onTouch(TouchEvent& e) {
    if (e.phase == TouchEvent::Phase::Began) {
        if (GameSound* sound = GameConst::gameSound.get()) sound->playEffect("buttondown");
        pressY_ = e.global.y;
        return;
    }
    if (e.phase != TouchEvent::Phase::Ended) return;
    // Only vertical travel from the press counts: 10 px is still a tap, 11 px is a drag, and
    // sideways movement is ignored.
    if (std::abs(e.global.y - pressY_) > kTapSlack) return;
    tapped();
}

void Nowmappanel::tapped() {
    SocketData* data = GameConst::socketData.get();
    // Taps on the current map, or on one past the highest reached, are dropped without a message.
    if (!data || map_ == data->getNowMap() || map_ > data->getMaxMap()) return;
    if (data->getzhanli() <= required_) {
        if (MainWin* main = GameConst::mainwin.get()) main->showTishi(refusal(required_));
        // The tutorial's pointer on this card would stay with nothing left to press.
        if (GuideSteps::stored() == GuideSteps::kChooseSecondMap) GuideSteps::endTutorial();
        return;
    }
    GuideSteps::finishAndPlay(GuideSteps::kChooseSecondMap);
    // Clear before set: if this card is tapped again before the callback has updated the model,
    // the old holder is this card itself, and the reverse order would leave it unmarked.
    if (Nowmappanel* old = GameConst::nowmappanel.get()) old->overIn();
    setIn();
    GameConst::nowmappanel = handle<Nowmappanel>();
    SocketLink* socket = GameConst::socket.host();
    if (!socket) return;
    // The callback captures copies and not the card, so it does not depend on the card still
    // existing when it runs. The model's map number changes only there, after the mark has already
    // moved.
    const int map = map_;
    auto changed = changed_;
    socket->send_Action1010(map, [map, changed] {
        if (SocketData* d = GameConst::socketData.get()) d->setNowMap(map);
        if (changed) changed();
    });
}

}  // namespace orl::game
