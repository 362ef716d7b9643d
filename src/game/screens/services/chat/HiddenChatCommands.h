#pragma once
// The two hidden commands of the chat input: the grant word anywhere in a text,
// and a short text holding the VIP word, whose piece after the word's last
// letter names a level. The words come from the settings; an empty word turns
// its command off. Whether a command grants anything is the server's decision.

#include <string>

namespace orl::game {

class HiddenChatCommands {
public:
    static constexpr const char* kDefaultGrantWord = "quipmarv";
    static constexpr std::size_t kVipTextMin = 4, kVipTextMax = 5;

    enum class Kind { None, Grant, VipLevel };
    struct Match {
        Kind kind = Kind::None;
        int level = 0;
    };

    HiddenChatCommands(std::string grantWord, std::string vipWord);
    // The words of the settings "chat-grant-word" and "chat-vip-word".
    static HiddenChatCommands fromSettings();

    // The grant is tested first.
    Match match(const std::string& text) const;

private:
    std::string grantWord_, vipWord_;
};

}  // namespace orl::game
