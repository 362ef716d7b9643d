#pragma once
// What the guild screens share: pictures and texts made the same way, the
// positions' names, the guild's level goals, partner clips, the bounded drag of
// the lists, and the full-screen popup that every guild window starts from.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "foundation/tools/Reach.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/packs/MovieClip.h"
#include "uicontrol/DragList.h"

namespace orl::game {

class MyButton;
class SocketData;
struct MyGonghuiData;

namespace guild {

inline constexpr double kScreenW = 720, kScreenH = 1280;
// The overlay layer lies this far down the guild screen; popups move up by it.
inline constexpr double kOverlayTop = 177;
// A touch that moves less than this between its start and end is a tap.
inline constexpr double kTapSlop = 10;
inline constexpr double kDimAlpha = 0.75;
inline constexpr double kButtonPress = 0.98;

inline constexpr std::uint32_t kInk = 0x3a2418, kBrown = 0x5b3620, kCream = 0xfff0a8, kWhite = 0xffffff;
inline constexpr std::uint32_t kRed = 0xcf3b2e, kGreen = 0x2d722d;

// The player model, through the registry's short way.
using reach::model;
MyGonghuiData& myGuild();

TextFormat format(double size, std::uint32_t colour, bool bold = false,
                  TextFormat::Align align = TextFormat::Align::Left);
// A one-line text of the given box, centred vertically.
TextField& label(Node& parent, Rect box, const std::string& text, double size, std::uint32_t colour,
                 TextFormat::Align align = TextFormat::Align::Left, bool bold = false);
Image& picture(Node& parent, const std::string& texture, double x, double y);
// A button with a caption over it that takes no touches.
MyButton& captionButton(Node& parent, const std::string& texture, const std::string& caption,
                        std::function<void()> onClick, Rect box, double captionSize = 30);
// A layer over a stretched button whose children are placed and sized in the
// button's drawn pixels; it takes no touches.
Node& overlayOf(MyButton& button);
// A stretched frame.
Node& frame(Node& parent, const std::string& texture, Rect box);

// A member's position letter in the guild records.
struct GuildPosition {
    static constexpr const char* LEADER = "A";
    static constexpr const char* VICE_LEADER = "B";
    static constexpr const char* ELITE = "C";
    static constexpr const char* MEMBER = "D";
    // "会长", "副会长", "精英", "成员" by letter; other letters give fallback.
    static std::string name(const std::string& letter, const std::string& fallback);
    // The leader and the vice leader edit the notice and handle applications.
    static bool leads(const std::string& letter) { return letter == LEADER || letter == VICE_LEADER; }
};

// The experience goal of guild levels 1 to 4; other levels have none.
inline constexpr std::array<std::int64_t, 4> GuildLevelExpTable = {10000, 20000, 40000, 80000};
// The goal of a level from GuildLevelExpTable, else 0.
std::int64_t levelExpGoal(int level);
// The exp bar's filled share, 0 to 1: empty at level 0 and below, full from level 5.
double expFraction(int level, std::int64_t exp);
// The member limit: 20 + 10 per level.
int GuildMemberCap(int level);

// The partner clip "mc_juese_<id>" playing "play", or null (logged once) when no pack holds it.
std::unique_ptr<MovieClip> roleClip(int templateId);
// Replaces the clip that holder shows; an id without a clip leaves it empty.
void showRoleClip(Node& holder, int templateId, double scale = 1);

// The offset of a dragged list: never above 0; a list longer than its window
// stops 10 px inside the window's end; a list that fits its window stays at 0.
double boundOffset(double offset, double window, double length);

// Drags a list up and down inside a window of that height by the touches on the
// list, bounded by boundOffset; settle() bounds it again after the list has changed.
std::unique_ptr<DragList> verticalDrag(Owner& owner, Node& list, double window, std::function<double()> length);

// A guild popup: a dim over the whole screen that takes every touch, moved up
// by the overlay's offset so that it starts at the top of the screen.
class GuildPopup : public Node {
public:
    explicit GuildPopup(double dimAlpha = kDimAlpha);
    // A dialog frame with its title and a close button that runs close().
    Node& dialog(Rect box, const std::string& title, double closeScale = 1.5);
    // Releases the popup; it leaves its parent at once.
    virtual void close();
    MyButton* closeButton() const { return close_; }

private:
    MyButton* close_ = nullptr;
};

}  // namespace guild
}  // namespace orl::game
