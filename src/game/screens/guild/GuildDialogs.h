#pragma once
// The two popups of the own guild's tab that reach the server through the own
// guild's request: the donation of wood or diamonds, and the notice editor.

#include <functional>

#include "screens/guild/GuildArt.h"

namespace orl {
class TextInput;
}

namespace orl::game {

class JuanxianDialog : public guild::GuildPopup {
public:
    static constexpr int kWood = 100, kDiamonds = 10;
    explicit JuanxianDialog(std::function<void()> fun);

private:
    void give(const char* kind);
    std::function<void()> fun_;
    bool sent_ = false;
};

class GonghuiEditDialog : public guild::GuildPopup {
public:
    explicit GonghuiEditDialog(std::function<void()> fun);
    TextInput& input() { return *input_; }

private:
    void confirm();
    std::function<void()> fun_;
    TextInput* input_ = nullptr;
    bool sent_ = false;
};

}  // namespace orl::game
