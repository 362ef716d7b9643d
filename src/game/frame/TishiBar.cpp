/*
 * Scrolls one notice at a time from right to left over a dim strip. Four text fields share the
 * line: a plain notice uses only the message field, and a player-got notice spreads its words over
 * all four with their own colours. showTishi places the fields and starts the timer, and each tick
 * moves all of them by the same step until the message has passed its end. The bar is hidden
 * between notices.
 */
#include "frame/TishiBar.h"

#include "platform/core/Text.h"
#include "platform/core/Timer.h"
#include "platform/display/TextField.h"
#include "uicontrol/PartnerBaidi.h"

namespace orl::game {

namespace {
constexpr double kBackWidth = 740;
constexpr double kBackHeight = 45;
constexpr double kTextSize = 24;
constexpr double kLineTop = 8;
constexpr std::array<double, 4> kWidths = {100, 200, 800, 200};
constexpr int kPlainColour = 0xFFFEF1;
constexpr int kNameColour = 0xADFF46;
constexpr int kGoodsColour = 0xFFFF00;
// Where the parts of a player-got notice start: the name 40 px after the lead
// word, the message 220 px after it, the goods 10 px plus 12 px a byte after that.
constexpr double kNameX = 740;
constexpr double kMainX = 920;
constexpr double kGoodsX = 930;
constexpr double kGoodsPerByte = 12;
// The order must match kWidths, since both index parts_.
enum Part { kLead = 0, kName = 1, kMain = 2, kGoods = 3 };
}  // namespace

TishiBar::TishiBar() {
    name = "TishiBar";
    touchable = false;
    visible = false;
    auto& back = add<PartnerBaidi>(kBackWidth, kBackHeight, PartnerBaidi::MENGBAN);
    back.name = "tishiBarBack";
    back.alpha = PartnerBaidi::kPlainDim;
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        TextFormat f;
        f.size = kTextSize;
        f.color = Color::rgb(kPlainColour);
        f.wrap = false;
        if (i == kName) f.align = TextFormat::Align::Center;
        parts_[i] = &add<TextField>(kWidths[i], kBackHeight - kLineTop, "", f);
        parts_[i]->y = kLineTop;
    }
    parts_[kMain]->name = "tishiBarText";
    // The timer is left to run until tick stops it at the end of the scroll.
    timer_ = &makeTimer(kTickMs, 0, [this] { tick(); });
}

bool TishiBar::scrolling() const {
    return timer_->running();
}

void TishiBar::showTishi(const std::string& text, bool playerGot) {
    // record_ holds the texts already shown, each followed by a comma, and a text found in it is
    // not shown again.
    if (text::contains(record_, text)) return;
    visible = true;
    // A new notice takes the place of one still scrolling: the timer is reset and all fields are
    // emptied, so no word of the old one is left.
    timer_->reset();
    for (auto* p : parts_) p->setText("");
    auto colour = [&](Part p, int c) {
        // Only the colour changes; starting from the field's present format keeps the size and the
        // name's centring.
        TextFormat f = parts_[p]->format();
        f.color = Color::rgb(c);
        parts_[p]->setFormat(f);
    };
    if (!playerGot) {
        colour(kMain, kPlainColour);
        parts_[kMain]->setText(text);
        parts_[kMain]->x = kStartX;
        parts_[kLead]->x = parts_[kName]->x = parts_[kGoods]->x = kStartX;
    } else {
        // The text is cut at spaces into lead word, name, message and goods; pieces after the
        // fourth are not shown.
        const auto pieces = text::split(text, " ");
        parts_[kLead]->setText(text::at(pieces, 0));
        parts_[kName]->setText(text::at(pieces, 1));
        parts_[kMain]->setText(text::at(pieces, 2));
        parts_[kGoods]->setText(text::at(pieces, 3));
        colour(kLead, kPlainColour);
        colour(kName, kNameColour);
        colour(kMain, kPlainColour);
        colour(kGoods, kGoodsColour);
        parts_[kLead]->x = kStartX;
        parts_[kName]->x = kNameX;
        parts_[kMain]->x = kMainX;
        // The goods follow the message's length: a message of 10 bytes puts them at 930 + 120 =
        // 1050.
        parts_[kGoods]->x = kGoodsX + kGoodsPerByte * static_cast<double>(text::gbLength(text::at(pieces, 2)));
    }
    record_ += text + ",";
    timer_->start();
}

void TishiBar::tick() {
    for (auto* p : parts_) p->x -= kStep;
    // The message field alone decides the end, for both kinds of notice, as it is the one field
    // both of them fill.
    if (parts_[kMain]->x <= kEndX) {
        timer_->stop();
        visible = false;
    }
}

}  // namespace orl::game
