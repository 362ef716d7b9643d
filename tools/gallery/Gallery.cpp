/*
 * Builds a clipped, scrolling list under a top bar with a digit filter, and refills the whole list
 * whenever the filter text changes. rebuild() looks up which unit clips exist, then passes a
 * running y through the add methods: each places its section at the y it is given and returns the
 * y below it. The last y becomes the list's height, which limits scrolling. Clips, the list and
 * the text fields are held through handles that are tested before use, because a rebuild removes
 * nodes that timers may still refer to.
 */
#include "Gallery.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Timer.h"
#include "platform/display/Image.h"
#include "platform/display/Scale9Image.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/TextInput.h"
#include "platform/host/Host.h"
#include "platform/packs/MovieClip.h"
#include "platform/packs/Pack.h"
#include "platform/packs/PackManager.h"
#include "platform/packs/TextureManager.h"

namespace orl {

namespace {

constexpr double kWidth = Stage::kWidth;
constexpr double kCellW = 140, kCellH = 178;
constexpr double kMargin = 10;
constexpr int kColumns = 5;
constexpr double kTextureCellW = 175, kTextureCellH = 150;
constexpr int kTextureColumns = 4;
constexpr double kClipScale = 1.15;
constexpr double kKeyScroll = 160;
constexpr double kTapSlop = 12;                     // a touch that moves less is a tap
// 13 frames at 24 a second take about 542 ms; the extra 20 put the return to idle just after the
// last one, at about 562 ms.
constexpr double kCheerMs = 13 * 1000.0 / 24 + 20;  // the cheer's frames at 24 a second

const Color kInk = Color::rgb(0x3a2418);
const Color kCream = Color::rgb(0xfff3c4);

struct Group {
    const char* title;
    // Id ranges with both ends included. A group may need several: 170 to 176 are listed with the
    // last group, so the first one is split around them.
    std::vector<std::pair<int, int>> ranges;
    const char* backdrop;
};

// Sections appear in this order. An id outside these ranges, such as 600, is not looked up and so
// not shown, even if the pack holds its clip.
const Group kGroups[] = {
    {"伙伴 · 白", {{100, 169}, {177, 199}}, "bbg"},
    {"伙伴 · 绿", {{200, 299}}, "vbg"},
    {"伙伴 · 蓝", {{300, 399}}, "lbg"},
    {"伙伴 · 紫", {{400, 499}}, "zbg"},
    {"伙伴 · 金", {{500, 569}}, "jbg"},
    {"伙伴 · 闪金", {{570, 599}}, "sbg"},
    {"野怪", {{170, 176}, {1000, 1999}}, "kuangbg"},
};

TextFormat format(double size, Color color, bool bold = false, TextFormat::Align align = TextFormat::Align::Center,
                  const char* font = "main") {
    TextFormat f;
    f.font = font;
    f.size = size;
    f.color = color;
    f.bold = bold;
    f.align = align;
    f.valign = TextFormat::VAlign::Center;
    f.wrap = false;
    return f;
}

// The middle third on both axes, as the centre cell of a nine-part image. The full size is
// preferred and the frame's size is the fallback: 90 by 60 gives x 30, y 20, width 30, height 20.
Rect thirds(const TextureRegion& r) {
    double w = r.fullWidth > 0 ? r.fullWidth : r.frame.w, h = r.fullHeight > 0 ? r.fullHeight : r.frame.h;
    return {w / 3, h / 3, w / 3, h / 3};
}

}  // namespace

// The host, textures and packs are kept by reference and the effects hold plain manager pointers,
// so they must stay alive as long as the gallery uses them.
Gallery::Gallery(Host& host, TextureManager& textures, PackManager& packs, std::vector<Effects> effects)
    : host_(host), textures_(textures), packs_(packs), effects_(std::move(effects)) {
    if (auto bg = textures_.findTexture("bg_dusk")) {
        auto& img = add<Image>(*bg);
        img.touchable = false;
    }
    auto& viewport = add<Node>();
    viewport.y = kTopBarHeight;
    viewport.setClipRect(Rect{0, 0, kWidth, Stage::kHeight - kTopBarHeight});
    // Hit by its bounds, so a drag may start anywhere in the list.
    viewport.add<ColorRect>(kWidth, Stage::kHeight - kTopBarHeight, Color::rgb(0, 0));
    list_ = viewport.add<Node>().handle<Node>();
    listen(viewport.touch(), [this](TouchEvent& e) { onTouch(e); });
    listen(host_.keys(), [this](const KeyEvent& e) {
        if (e.kind != KeyEvent::Kind::Key) return;
        if (e.code == KeyEvent::Down) scrollTo(scrollOffset() + kKeyScroll);
        if (e.code == KeyEvent::Up) scrollTo(scrollOffset() - kKeyScroll);
    });
    // The bar comes first because rebuild() reads search_ and writes countLine_, which are set
    // here. Being added after the viewport, the bar is also a later child than the list.
    buildTopBar();
    rebuild();
}

void Gallery::buildTopBar() {
    auto& bar = add<Node>();
    if (auto top = textures_.findTexture("topbg1")) {
        auto& img = bar.add<Image>(*top);
        img.setWidth(kWidth);
        img.setHeight(kTopBarHeight);
    }
    auto& title = bar.add<TextField>(400, 60, "美术图鉴", format(40, kCream, true, TextFormat::Align::Left, "title"));
    title.moveTo(24, 14);
    title.filters.push_back(Filter::glow(kInk, 3, 3, 4));
    auto& count = bar.add<TextField>(300, 30, "", format(20, kCream, false, TextFormat::Align::Left));
    count.moveTo(26, 78);
    countLine_ = count.handle<Node>();

    if (auto frame = textures_.findTexture("inputbg")) {
        auto& box = bar.add<Scale9Image>(*frame, thirds(*frame));
        box.setWidth(250);
        box.setHeight(52);
        box.moveTo(446, 26);
    }
    auto& hint = bar.add<TextField>(250, 22, "输入编号筛选", format(16, Color::rgb(0xfff3c4)));
    hint.moveTo(446, 82);
    auto& input = bar.add<TextInput>(226, 44, format(28, kInk, true, TextFormat::Align::Left));
    input.moveTo(458, 30);
    input.setAllowed("0-9");
    // Four digits are enough for the highest id in kGroups, 1999.
    input.setMaxChars(4);
    search_ = input.handle<TextInput>();
    listen(input.changed(), [this] { rebuild(); });
}

// Scrolling is stored only as the list's own y: an offset of 200 means the list sits at y = -200.
double Gallery::scrollOffset() const {
    return list_ ? -list_->y : 0;
}

void Gallery::scrollTo(double offset) {
    if (!list_) return;
    // A 3000-high list in a 1150-high view scrolls by at most 1850. A list shorter than the view
    // would give a negative limit, so it is held at 0 and the list stays put.
    double most = std::max(0.0, listHeight_ - (Stage::kHeight - kTopBarHeight));
    list_->y = -std::clamp(offset, 0.0, most);
}

void Gallery::onTouch(TouchEvent& e) {
    if (e.phase == TouchEvent::Phase::Began) {
        // Remembers which point of the list was grabbed, in list coordinates. A touch at 500 with
        // offset 200 stores 700; moving to 450 then asks for offset 250, which keeps that point
        // under the finger until scrollTo() clamps.
        dragStartY_ = e.global.y + scrollOffset();
        dragged_ = 0;
    } else if (e.phase == TouchEvent::Phase::Moved) {
        dragged_ = std::max(dragged_, std::fabs(e.global.y + scrollOffset() - dragStartY_));
        scrollTo(dragStartY_ - e.global.y);
    }
}

// Works on the cells of the latest rebuild, so an id that is filtered out, or whose clip could not
// be built, does nothing.
void Gallery::cheer(int id) {
    for (auto& cell : cells_) {
        if (cell.id != id || !cell.clip) continue;
        cell.clip->play("win");
        // The timer gets its own copy of the handle: a rebuild may clear cells_ before it fires,
        // and a reference to the cell would then dangle.
        Handle<MovieClip> clip = cell.clip;
        after(kCheerMs, [clip] {
            if (clip) clip->play("play");
        });
    }
}

void Gallery::rebuild() {
    if (!list_) return;
    list_->removeChildren();
    cells_.clear();
    shown_.clear();
    std::string filter = search_ ? search_->text() : "";
    Pack* pack = packs_.pack("juese");
    double y = kMargin;
    int units = 0;
    for (const auto& group : kGroups) {
        std::vector<int> ids;
        for (auto [from, to] : group.ranges) {
            for (int id = from; id <= to; ++id) {
                std::string name = fmt::format("mc_juese_{}", id);
                // The ranges are wider than the art, so each id is checked against the pack.
                // Without the pack no unit passes, and the other sections are still built.
                if (!pack || !pack->holds("mc", name)) continue;
                // Matches the digits anywhere in the id: "12" keeps 112, 120 and 312.
                if (!filter.empty() && std::to_string(id).find(filter) == std::string::npos) continue;
                ids.push_back(id);
            }
        }
        if (ids.empty()) continue;
        units += int(ids.size());
        y = addHeading(y, fmt::format("{}（{}）", group.title, ids.size()));
        y = addUnits(y, ids, group.backdrop);
    }
    // Effects and textures have no id to match, so they are left out while a filter is typed.
    if (filter.empty() && !effects_.empty()) {
        y = addHeading(y, "特效");
        y = addEffects(y);
    }
    if (filter.empty()) {
        y = addHeading(y, "面板 · 按钮 · 图标");
        y = addTextures(y);
    }
    listHeight_ = y + kMargin;
    // countLine_ is a handle to the base Node type, hence the cast. Units counts what passed the
    // filter, while the image count covers the texture names as a whole.
    if (auto* count = dynamic_cast<TextField*>(countLine_.get())) {
        count->setText(fmt::format("{} 个角色，{} 张图", units, textures_.textureNames().size()));
    }
    // Back to the top, since the old offset may lie beyond the end of a list that has become
    // shorter.
    scrollTo(0);
}

double Gallery::addHeading(double y, const std::string& text) {
    auto& heading = list_->add<Node>();
    heading.y = y;
    if (auto ribbon = textures_.findTexture("ribbon")) {
        auto& img = heading.add<Image>(*ribbon);
        img.moveTo((kWidth - img.width()) / 2, 0);
    }
    auto& label =
        heading.add<TextField>(kWidth, 62, text, format(30, kCream, true, TextFormat::Align::Center, "title"));
    label.filters.push_back(Filter::glow(kInk, 3, 3, 4));
    // The step is fixed, so sections keep their spacing when the ribbon texture is missing.
    return y + 88;
}

double Gallery::addUnits(double y, const std::vector<int>& ids, const std::string& backdrop) {
    auto frame = textures_.findTexture(backdrop);
    // Splits evenly what the five columns, 700 wide together, leave of the stage. Item 7 then
    // lands in column 2 of row 1, at left + 280 and y + 178.
    double left = (kWidth - kColumns * kCellW) / 2;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        int id = ids[i];
        auto& cell = list_->add<Node>();
        cell.moveTo(left + double(i % kColumns) * kCellW, y + double(i / kColumns) * kCellH);
        if (frame) {
            auto& back = cell.add<Scale9Image>(*frame, thirds(*frame));
            back.setWidth(kCellW - kMargin);
            back.setHeight(kCellH - 36);
            back.moveTo(kMargin / 2, 0);
        }
        // The clip handle stays empty if the clip cannot be built; the cell still gets its
        // backdrop and id, and cheer() passes over it.
        Cell entry{id, cell.handle<Node>(), {}};
        if (auto clip = packs_.buildMovieClip(fmt::format("mc_juese_{}", id))) {
            clip->moveTo(kCellW / 2, kCellH - 48);
            clip->setScale(kClipScale);
            clip->touchable = false;
            // addChild() takes over the pointer, so from here the clip is reached through the
            // returned reference. The cast holds because that child is the MovieClip just handed
            // in.
            auto& shown = static_cast<MovieClip&>(cell.addChild(std::move(clip)));
            shown.play("play");
            entry.clip = shown.handle<MovieClip>();
        }
        auto& label = cell.add<TextField>(kCellW, 30, std::to_string(id), format(20, kCream, true));
        label.moveTo(0, kCellH - 34);
        label.filters.push_back(Filter::glow(kInk, 2, 2, 4));
        listen(cell.touch(), [this, id](TouchEvent& e) {
            if (e.phase == TouchEvent::Phase::Ended && dragged_ < kTapSlop) cheer(id);
        });
        cells_.push_back(entry);
        shown_.push_back(id);
    }
    // Rounds up, so a partly filled last row still takes its full height: 6 ids give (6 + 4) / 5 =
    // 2 rows.
    int rows = (int(ids.size()) + kColumns - 1) / kColumns;
    return y + rows * kCellH + kMargin;
}

double Gallery::addTextures(double y) {
    auto names = textures_.textureNames();
    double left = (kWidth - kTextureColumns * kTextureCellW) / 2;
    int i = 0;
    for (const auto& name : names) {
        auto region = textures_.findTexture(name);
        // i counts drawn cells rather than names, so a name without a region leaves no gap in the
        // grid.
        if (!region) continue;
        auto& cell = list_->add<Node>();
        cell.moveTo(left + double(i % kTextureColumns) * kTextureCellW,
                    y + double(i / kTextureColumns) * kTextureCellH);
        auto& img = cell.add<Image>(*region);
        // A floor of 1 keeps an image of zero size from causing a division by zero below.
        double w = std::max(1.0, img.width()), h = std::max(1.0, img.height());
        // The tighter side decides, and small images grow by at most half. A 400 by 100 image gets
        // min(155 / 400, 106 / 100, 1.5) = 0.3875 and is drawn 155 wide, leaving 10 on either
        // side.
        double fit = std::min({(kTextureCellW - 20) / w, (kTextureCellH - 44) / h, 1.5});
        img.setScale(fit);
        img.moveTo((kTextureCellW - w * fit) / 2, (kTextureCellH - 40 - h * fit) / 2);
        auto& label = cell.add<TextField>(kTextureCellW, 26, name, format(16, kCream));
        label.moveTo(0, kTextureCellH - 34);
        ++i;
    }
    int rows = (i + kTextureColumns - 1) / kTextureColumns;
    return y + rows * kTextureCellH + kMargin;
}

double Gallery::addEffects(double y) {
    constexpr double kEffectW = 240, kEffectH = 200;
    constexpr int kEffectColumns = 3;
    constexpr double kReplayMs = 2500;  // clips that end are started again
    int i = 0;
    for (const auto& pack : effects_) {
        for (const auto& name : pack.clips) {
            auto clip = pack.manager->buildMovieClip(name);
            if (!clip) continue;
            auto& cell = list_->add<Node>();
            cell.moveTo(double(i % kEffectColumns) * kEffectW, y + double(i / kEffectColumns) * kEffectH);
            // An effect may be drawn far larger than its cell; the clip rectangle keeps it off its
            // neighbours.
            cell.setClipRect(Rect{0, 0, kEffectW, kEffectH});
            clip->moveTo(kEffectW / 2, kEffectH / 2 - 10);
            clip->touchable = false;
            auto& shown = static_cast<MovieClip&>(cell.addChild(std::move(clip)));
            // Starts at the "play" label if the clip has one, otherwise at frame 1.
            shown.play(shown.labelFrame("play") > 0 ? shown.labelFrame("play") : 1);
            Handle<MovieClip> handle = shown.handle<MovieClip>();
            makeTimer(kReplayMs, 0, [handle] {
                // A clip that is still playing, such as one that loops, is left alone.
                if (handle && !handle->isPlaying()) handle->play(1);
            }).start();
            auto& label = cell.add<TextField>(kEffectW, 26, name, format(16, kCream));
            label.moveTo(0, kEffectH - 30);
            ++i;
        }
    }
    int rows = (i + kEffectColumns - 1) / kEffectColumns;
    return y + rows * kEffectH + kMargin;
}

}  // namespace orl
