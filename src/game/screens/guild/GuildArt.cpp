/*
 * Each helper here adds a node to the parent it is given, places it and returns a reference that
 * the caller may refine, while the parent keeps the node. Stretched buttons are handled by scaling
 * their content back, so size and scale are settled before any content goes in. The guild record
 * comes from the player model or, without one, from an empty record, so callers need no null test.
 * Partner clips and level goals are looked up with an empty or zero result for ids and levels out
 * of range. A popup puts its dim down first and its dialog above it.
 */
#include "screens/guild/GuildArt.h"

#include <algorithm>
#include <array>

#include "foundation/date/SocketData.h"
#include "foundation/tools/GameConst.h"
#include "platform/core/Log.h"
#include "platform/packs/PackManager.h"
#include "uicontrol/DialogFrame.h"
#include "uicontrol/DragList.h"
#include "uicontrol/MyButton.h"
#include "uicontrol/PartnerBaidi.h"
#include "uicontrol/SharedTextures.h"
#include "uicontrol/TextStyle.h"

namespace orl::game::guild {

namespace {
// One past the four levels that have a goal in GuildLevelExpTable.
constexpr int kTopLevel = 5;
constexpr double kListEndGap = 10;
constexpr double kCloseInset = 14;
constexpr double kTitleTop = 24, kTitleHeight = 44;
constexpr double kCloseScale = 0.75;  // the close picture is drawn larger than it shows

// The record is reset on each call, so whatever a caller wrote through an earlier reference does
// not reach the next one.
MyGonghuiData& emptyGuild() {
    static MyGonghuiData none;
    none = MyGonghuiData{};
    return none;
}
}  // namespace

MyGonghuiData& myGuild() {
    SocketData* m = model();
    return m ? m->getMygonghuiArr() : emptyGuild();
}

TextFormat format(double size, std::uint32_t colour, bool bold, TextFormat::Align align) {
    return TextStyle(size, colour).bold(bold).align(align).middle().oneLine();
}

TextField& label(Node& parent, Rect box, const std::string& text, double size, std::uint32_t colour,
                 TextFormat::Align align, bool bold) {
    auto& t = parent.add<TextField>(box.w, box.h, text, format(size, colour, bold, align));
    t.moveTo(box.x, box.y);
    t.touchable = false;
    return t;
}

Image& picture(Node& parent, const std::string& texture, double x, double y) {
    auto& img = parent.add<Image>(sharedTexture(texture));
    img.moveTo(x, y);
    img.touchable = false;
    return img;
}

// A width or height of 0 or less in box keeps the texture's own size on that side.
MyButton& captionButton(Node& parent, const std::string& texture, const std::string& caption,
                        std::function<void()> onClick, Rect box, double captionSize) {
    auto& b = parent.add<MyButton>(texture, std::move(onClick));
    b.setScaleWhenDown(kButtonPress);
    b.moveTo(box.x, box.y);
    if (box.w > 0) b.setWidth(box.w);
    if (box.h > 0) b.setHeight(box.h);
    if (!caption.empty()) {
        // The caption keeps its own scale inside the stretched button.
        auto& t = b.add<TextField>(b.width(), b.height(), caption,
                                   format(captionSize, kWhite, true, TextFormat::Align::Center));
        // The caption is scaled by the inverse of the button: at a button scale of 2 it gets 0.5,
        // so its letters are not stretched. The size must be set before this, because the scale is
        // read only once.
        t.scaleX = 1 / b.scaleX;
        t.scaleY = 1 / b.scaleY;
        t.touchable = false;
        t.filters = {Filter::dropShadow(Color::rgb(kInk), 1, 1, 0, 1.5)};
    }
    return b;
}

// The inverse scale is taken at the moment of the call, so the button needs its final size first;
// a later resize would stretch the layer's children.
Node& overlayOf(MyButton& button) {
    auto& layer = button.add<Node>();
    layer.scaleX = 1 / button.scaleX;
    layer.scaleY = 1 / button.scaleY;
    layer.touchable = false;
    return layer;
}

// Touches are off by default; a frame that serves as a touch target has to turn them on again, as
// Mygonghui does for its guard.
Node& frame(Node& parent, const std::string& texture, Rect box) {
    auto& f = parent.add<PartnerBaidi>(box.w, box.h, texture);
    f.moveTo(box.x, box.y);
    f.touchable = false;
    return f;
}

std::string GuildPosition::name(const std::string& letter, const std::string& fallback) {
    if (letter == LEADER) return "会长";
    if (letter == VICE_LEADER) return "副会长";
    if (letter == ELITE) return "精英";
    if (letter == MEMBER) return "成员";
    return fallback;
}

// Level 1 reads index 0, so level 3 gives 40000, while 0 and 5 fall outside the table and give 0.
std::int64_t levelExpGoal(int level) {
    if (level < 1 || level > static_cast<int>(GuildLevelExpTable.size())) return 0;
    return GuildLevelExpTable[static_cast<std::size_t>(level - 1)];
}

// Level 2 with 5000 exp gives 5000 / 20000 = 0.25. Exp above the goal is held at 1 and negative
// exp at 0.
double expFraction(int level, std::int64_t exp) {
    if (level <= 0) return 0;
    if (level >= kTopLevel) return 1;
    const std::int64_t goal = levelExpGoal(level);
    // Keeps the division below from a zero goal.
    if (goal <= 0) return 0;
    return std::clamp(static_cast<double>(exp) / static_cast<double>(goal), 0.0, 1.0);
}

// Level 3 gives 50. The level is not bounded here.
int GuildMemberCap(int level) {
    return 20 + 10 * level;
}

std::unique_ptr<MovieClip> roleClip(int templateId) {
    const std::string name = "mc_juese_" + std::to_string(GameConst::demoRole(templateId));
    auto& pack = GameConst::packassets;
    // An id of 0 or less means no partner: it skips the lookup and is not logged. A missing pack
    // is logged just like a missing clip.
    std::unique_ptr<MovieClip> clip = pack && templateId > 0 ? pack->buildMovieClip(name) : nullptr;
    if (!clip && templateId > 0) log::problemOnce("clip:" + name, "no pack holds the clip " + name);
    if (clip) clip->play("play");
    return clip;
}

// The loop relies on disPose() taking the child out of holder at once; otherwise childAt(0) would
// stay the same and the loop would not end. Afterwards holder has one child at most, which the
// guardClip() readers count on.
void showRoleClip(Node& holder, int templateId, double scale) {
    while (holder.numChildren() > 0) holder.childAt(0)->disPose();
    if (auto clip = roleClip(templateId)) {
        clip->setScale(scale);
        clip->touchable = false;
        holder.addChild(std::move(clip));
    }
}

double boundOffset(double offset, double window, double length) {
    return dragOffset(offset, length, DragBounds{window, window, kListEndGap, window});
}

// The length is a function and is asked again on each bound, so a list that grows or shrinks needs
// no new drag. Whatever that function captures must live as long as the returned DragList.
std::unique_ptr<DragList> verticalDrag(Owner& owner, Node& list, double window, std::function<double()> length) {
    return std::make_unique<DragList>(owner, list, list,
                                      DragList::Options{.bound = [window, length = std::move(length)](double offset) {
                                          return boundOffset(offset, window, length());
                                      }});
}

GuildPopup::GuildPopup(double dimAlpha) {
    y = -kOverlayTop;
    dialog::addDim(*this, dimAlpha);
}

// Callers place their children in the returned body, whose origin is the top left corner of box. A
// second call would add another frame and point close_ at the newer button.
Node& GuildPopup::dialog(Rect box, const std::string& title, double closeScale) {
    auto& body = add<Node>();
    body.moveTo(box.x, box.y);
    dialog::addPanel(body, Rect{0, 0, box.w, box.h});
    auto& ribbon = body.add<Image>(sharedTexture("ribbon"));
    ribbon.moveTo((box.w - ribbon.drawWidth()) / 2, -kTitleTop);
    ribbon.touchable = false;
    // Centres the title box on the ribbon's height, then lifts it by 4.
    label(body, Rect{0, -kTitleTop + (ribbon.drawHeight() - kTitleHeight) / 2 - 4, box.w, kTitleHeight}, title, 32,
          kWhite, TextFormat::Align::Center, true)
        .filters = {Filter::dropShadow(Color::rgb(kInk), 2, 2, 0, 2)};
    // The default closeScale of 1.5 draws the picture at 1.5 * 0.75 = 1.125. For a box at x 20
    // with width 680, the button's right edge comes to the smaller of 680 + 14 = 694 and 720 - 20
    // = 700, so 694 inside the body.
    auto& closeBtn = dialog::addCloseButton(
        body, [this] { close(); }, "closebtn", closeScale * kCloseScale, kButtonPress);
    // Its right edge stays on the screen, just past the frame's.
    closeBtn.moveTo(std::min(box.w - closeBtn.width() + kCloseInset, kScreenW - box.x - closeBtn.width()),
                    -closeBtn.height() / 2 + kCloseInset);
    close_ = &closeBtn;
    return body;
}

// Code that runs on after this call must not use the popup's members; callbacks copy what they
// need first.
void GuildPopup::close() {
    disPose();
}

}  // namespace orl::game::guild
