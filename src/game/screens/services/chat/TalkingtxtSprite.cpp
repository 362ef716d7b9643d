/*
 * Lays out one chat line as a name field above a content field. The height is fixed from the
 * content's length before either field is made, so a list can stack lines by it.
 */
#include "screens/services/chat/TalkingtxtSprite.h"

#include "platform/core/Text.h"
#include "platform/display/TextField.h"
#include "screens/services/ServiceArt.h"

namespace orl::game {

namespace {
constexpr double kNameHeight = 40, kRowHeight = 25;
constexpr double kNameSize = 24, kContentSize = 20;
constexpr int kSystemName = 0xFF0000, kSystemContent = 0xFF00FF, kContent = 0xFFFEF1;
constexpr int kSystemType = 3;
}  // namespace

double TalkingtxtSprite::heightFor(const std::string& content) {
    // 40 GB bytes still fit one row and give 40 + 25 = 65; 41 bytes give 90, and longer contents
    // get no more than that.
    return kNameHeight + (text::gbLength(content) > kOneRowBytes ? 2 * kRowHeight : kRowHeight);
}

int TalkingtxtSprite::nameColour(const TalkingInfoData& line) {
    // Tested before the VIP level, so a system line is red whatever level its record carries.
    if (line.ChatType == kSystemType || line.ChatType == TalkingInfoData::kSystemLine) return kSystemName;
    const int vip = line.FromUserVip;
    if (vip <= 0) return 0x999999;
    if (vip <= 3) return 0x00FF00;
    if (vip <= 6) return 0x007FFF;
    if (vip <= 9) return 0x7F00FF;
    return 0x00FF00;  // VIP 10 and above share the green of the lowest levels
}

int TalkingtxtSprite::contentColour(const TalkingInfoData& line) {
    return line.ChatType == kSystemType || line.ChatType == TalkingInfoData::kSystemLine ? kSystemContent : kContent;
}

TalkingtxtSprite::TalkingtxtSprite(const TalkingInfoData& line) : height_(heightFor(line.Content)) {
    TextFormat nf = services::format(kNameSize, nameColour(line));
    nf.wrap = false;
    name_ = &services::label(*this, {0, 4, kContentWidth, kNameHeight - 6}, line.FromUserName + ":", nf);
    // The box takes what the name leaves of the height: 65 - 40 = 25 for one row.
    content_ = &services::label(*this, {0, kNameHeight, kContentWidth, height_ - kNameHeight}, line.Content,
                                services::format(kContentSize, contentColour(line)));
}

}  // namespace orl::game
