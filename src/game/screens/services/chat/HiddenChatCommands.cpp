/*
 * Looks for the hidden words in a chat text and only reports what it found; sending is left to the
 * caller.
 */
#include "screens/services/chat/HiddenChatCommands.h"

#include "foundation/tools/GameRoot.h"
#include "platform/core/Text.h"

namespace orl::game {

HiddenChatCommands::HiddenChatCommands(std::string grantWord, std::string vipWord)
    : grantWord_(std::move(grantWord)), vipWord_(std::move(vipWord)) {}

HiddenChatCommands HiddenChatCommands::fromSettings() {
    const GameLaunch& launch = GameLaunch::current();
    return HiddenChatCommands(launch.setting("chat-grant-word", kDefaultGrantWord), launch.setting("chat-vip-word"));
}

HiddenChatCommands::Match HiddenChatCommands::match(const std::string& text) const {
    if (!grantWord_.empty() && text::contains(text, grantWord_)) return {Kind::Grant, 0};
    const std::size_t chars = text::charLength(text);
    if (!vipWord_.empty() && chars >= kVipTextMin && chars <= kVipTextMax && text::contains(text, vipWord_)) {
        // With the word "abc", the text "abc7" is split at "c" into "ab" and "7", which gives
        // level 7. The limit of five characters leaves room for "abc12".
        const auto pieces = text::split(text, vipWord_.substr(vipWord_.size() - 1));
        return {Kind::VipLevel, text::intAt(pieces, 1)};
    }
    return {};
}

}  // namespace orl::game
