/*
 * Builds the server chooser once its four pictures have arrived, then lets the full list be
 * dragged behind a fixed mask. Recent and full entries are the same kind of banner and share one
 * callback, so a tap in either place ends in choose_. The recent ids come from the role data and
 * are matched against the server list. Until the pictures are in, the window is an empty node.
 */
#include "frame/SeverChooseWin.h"

#include "foundation/date/SocketData.h"
#include "foundation/tools/GameConst.h"
#include "foundation/tools/RoleDataer.h"
#include "frame/FramePictures.h"
#include "frame/SeverBanner.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "uicontrol/DragList.h"

namespace orl::game {

namespace {
// High enough that the server frame below stays free to close the window.
constexpr Point kWindow{20, 28};
constexpr Point kRecentStrip{38, 120};
constexpr Point kFullList{38, 298};
constexpr double kMaskInset = 30;
constexpr Rect kRecentTitle{38, 70, 300, 40};
constexpr Rect kListTitle{38, 250, 300, 40};
constexpr double kTitleSize = 28;
constexpr int kTitleColour = 0xFFE9A8;
// The values are indexes into the loaded textures and must keep the order of the paths given to
// the picture chain.
enum Picture { kBackdrop = 0, kEntry = 1, kNewIcon = 2, kOldIcon = 3 };
}  // namespace

SeverChooseWin::SeverChooseWin(std::function<void(const ServerData&)> choose) : choose_(std::move(choose)) {
    name = "SeverChooseWin";
    moveTo(kWindow.x, kWindow.y);
    pictures_ = std::make_unique<PictureChain>(
        std::vector<std::string>{"assets/severbg.png", "assets/severdi.png", "assets/new.png", "assets/old.png"},
        whileAlive([this](std::vector<TexturePtr> t) { build(std::move(t)); }));
}

// Defined here because the header only declares PictureChain, and destroying the unique_ptr needs
// the full type.
SeverChooseWin::~SeverChooseWin() = default;

void SeverChooseWin::build(std::vector<TexturePtr> t) {
    add<Image>(TextureRegion::whole(t[kBackdrop])).name = "severbg";
    TextFormat f;
    f.size = kTitleSize;
    f.color = Color::rgb(kTitleColour);
    f.wrap = false;
    auto& recentTitle = add<TextField>(kRecentTitle.w, kRecentTitle.h, "最近登录", f);
    recentTitle.moveTo(kRecentTitle.x, kRecentTitle.y);
    auto& listTitle = add<TextField>(kListTitle.w, kListTitle.h, "全部服务器", f);
    listTitle.moveTo(kListTitle.x, kListTitle.y);
    recentTitle.touchable = listTitle.touchable = false;

    const TextureRegion entry = TextureRegion::whole(t[kEntry]);
    // Both arms of the choice give a temporary vector, which the reference keeps alive to the end
    // of build. Without socket data it is empty, and the window shows its titles over an empty
    // list.
    const auto& servers = GameConst::socketData ? GameConst::socketData->getServerData() : std::vector<ServerData>{};
    auto chooser = [this](const ServerData& s) {
        if (choose_) choose_(s);
    };

    auto& strip = add<Node>();
    strip.moveTo(kRecentStrip.x, kRecentStrip.y);
    const std::string recentIds = GameConst::roledater ? GameConst::roledater->getServerid() : "";
    if (!recentIds.empty()) {
        const auto ids = text::split(recentIds, ",");
        // At most the first two ids are used. The place follows the id's position, not the number
        // of matches: if the first id is no longer in the list, the second still stands at x 314.
        for (std::size_t k = 0; k < ids.size() && k < 2; ++k)
            for (const auto& s : servers)
                if (s.ID == text::toInt(ids[k])) {
                    auto& b = strip.add<SeverBanner>(entry, TextureRegion::whole(t[kNewIcon]), s, chooser);
                    b.moveTo(static_cast<double>(k) * kColumnPitch, 0);
                    recent_.push_back(&b);
                }
    }

    auto& window = add<Node>();
    window.name = "severList";
    window.moveTo(kFullList.x, kFullList.y);
    list_ = &window.add<Node>();
    for (std::size_t i = 0; i < servers.size(); ++i) {
        auto& b = list_->add<SeverBanner>(entry, TextureRegion::whole(t[kOldIcon]), servers[i], chooser);
        // Entries fill row by row: entry 5 goes to column 1 of row 2, at 314, 182.
        b.moveTo(static_cast<double>(i % 2) * kColumnPitch, static_cast<double>(i / 2) * kRowPitch);
        all_.push_back(&b);
    }
    // The list shows only through the stretched entry backdrop.
    auto mask = std::make_unique<Image>(entry);
    mask->setSize(kWindowWidth, kWindowHeight);
    mask->smooth = false;
    // The mask starts 30 px left of the list, at x 8 of this window, and is 640 wide. It belongs
    // to the outer node, so it stays put while list_ moves inside it.
    mask->moveTo(-kMaskInset, 0);
    window.setMask(std::move(mask));
    listen(window.touch(), [this](TouchEvent& e) { drag(e); });
    // list_ is null up to build, so list() may be called only once built() is true.
    built_ = true;
    pictures_.reset();
}

void SeverChooseWin::drag(TouchEvent& e) {
    if (e.phase == TouchEvent::Phase::Began) {
        lastY_ = e.global.y;
        return;
    }
    if (e.phase != TouchEvent::Phase::Moved) return;
    const double height = list_->localBounds().bottom();
    // Each move adds just the distance since the last event and goes through dragOffset with the
    // list's height and bounds. lastY_ therefore has to be renewed after every move, or the same
    // distance would be added again.
    list_->y = dragOffset(list_->y + e.global.y - lastY_, height,
                          DragBounds{kWindowHeight, kWindowHeight, kBottomGap, kWindowHeight});
    lastY_ = e.global.y;
}

}  // namespace orl::game
