/*
 * Maps template ids to the textures and colours of their tier, and builds the clips, pictures and
 * labels that the partner screens place. Frames and name colours go through rungIndex() into
 * five-entry arrays, while backdrops are chosen from the hundreds of the id. Clips are handed over
 * as owning pointers that may be null; pictures and labels belong to the parent they were added
 * to, and the caller gets a reference.
 */
#include "screens/partners/PartnerArt.h"

#include <algorithm>
#include <array>

#include "foundation/date/GameVocabulary.h"

#include "foundation/tools/GameConst.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/packs/PackManager.h"
#include "uicontrol/SharedTextures.h"

namespace orl::game::partners {

namespace {
// A missing pack and a missing clip end alike, in a logged problem and null, so callers must check
// the result.
std::unique_ptr<MovieClip> fromPack(const std::shared_ptr<PackManager>& pack, const std::string& name) {
    std::unique_ptr<MovieClip> clip = pack ? pack->buildMovieClip(name) : nullptr;
    if (!clip) log::problemOnce("clip:" + name, "no pack holds the clip " + name);
    return clip;
}
}  // namespace

const char* tierBackdrop(int id) {
    // Integer division picks the tier: 345 gives 3 and "lbg". Only the fifth hundred is split
    // again, at kFirstFlashGold.
    switch (id / 100) {
        case 1:
            return "bbg";
        case 2:
            return "vbg";
        case 3:
            return "lbg";
        case 4:
            return "zbg";
        case 5:
            return id >= PartnerTier::kFirstFlashGold ? "sbg" : "jbg";
        default:
            return "";
    }
}

namespace {
// Indexed by PartnerTier::rung - 1, white to gold.
constexpr std::array<const char*, 5> kFrames = {"kuang_hui", "kuang_lv", "kuang_lan", "kuang_zi", "kuang_jin"};
constexpr std::array<int, 5> kPickerColours = {GameColor::BAI, GameColor::LV, GameColor::LAN, GameColor::ZI, 0xD9A300};
constexpr std::array<int, 5> kBrightColours = {0xFFFEF1, 0x00FF00, 0x00FFFF, 0xFF00FF, 0xFFFF00};

// The result indexes the five-entry arrays without a range check, so rung() must stay within five
// steps from kWhite.
std::size_t rungIndex(int id) {
    return static_cast<std::size_t>(PartnerTier::rung(id) - PartnerTier::kWhite);
}
}  // namespace

const char* tierFrame(int id) {
    return kFrames[rungIndex(id)];
}

int pickerColour(int id) {
    return kPickerColours[rungIndex(id)];
}

// Shares the picker's colours below gold; only gold differs, as GameColor::JIN in place of
// 0xD9A300.
int cardColour(int id) {
    return PartnerTier::rung(id) < PartnerTier::kGold ? pickerColour(id) : GameColor::JIN;
}

int brightColour(int id) {
    return kBrightColours[rungIndex(id)];
}

std::unique_ptr<MovieClip> roleClip(int templateId, double scale) {
    auto clip = fromPack(GameConst::packassets, "mc_juese_" + std::to_string(GameConst::demoRole(templateId)));
    if (clip) {
        clip->setScale(scale);
        clip->touchable = false;
        clip->play("play");
    }
    return clip;
}

std::unique_ptr<MovieClip> hechengClip() {
    auto clip = fromPack(GameConst::hechengpackassets, "mc_hecheng");
    if (clip) clip->touchable = false;
    return clip;
}

Image& picture(Node& parent, const std::string& name, double x, double y, double scale) {
    auto& img = parent.add<Image>(sharedTexture(name));
    img.moveTo(x, y);
    img.setScale(scale);
    img.touchable = false;
    return img;
}

TextField& label(Node& parent, const Rect& box, const std::string& text, const TextFormat& f) {
    auto& t = parent.add<TextField>(box.w, box.h, text, f);
    t.moveTo(box.x, box.y);
    t.touchable = false;
    return t;
}

// Wrapping goes off first so that textWidth() measures a single line. The size then drops by 1
// until the text fits, and the last step is clamped: from 20.5 with a minimum of 19 it tries 19.5,
// then 19. At minSize the loop ends even if the text is still too wide.
void fitWidth(TextField& t, double size, double minSize) {
    TextFormat f = t.format();
    f.wrap = false;
    f.size = size;
    t.setFormat(f);
    while (t.textWidth() > t.boxWidth() && f.size > minSize) {
        f.size = std::max(minSize, f.size - 1);
        t.setFormat(f);
    }
}

// Empty parts are dropped, so "3,,7" gives "3" and "7".
std::vector<std::string> ids(const std::string& joined) {
    std::vector<std::string> out;
    if (joined.empty()) return out;
    for (auto& part : text::split(joined, ","))
        if (!part.empty()) out.push_back(part);
    return out;
}

std::string join(const std::vector<std::string>& parts) {
    std::string out;
    for (const auto& p : parts) out += (out.empty() ? "" : ",") + p;
    return out;
}

void replaceClip(Node& parent, Handle<Node>& slot, std::unique_ptr<MovieClip> clip, double x, double y) {
    // The slot is emptied before the null check, so passing no clip removes the old one and leaves
    // no stale handle. The new handle is taken from the reference addChild() returns, because the
    // pointer has been moved away by then.
    if (Node* old = slot.get()) old->disPose();
    slot.reset();
    if (!clip) return;
    clip->moveTo(x, y);
    Node& added = parent.addChild(std::move(clip));
    slot = added.handle<Node>();
}

}  // namespace orl::game::partners
