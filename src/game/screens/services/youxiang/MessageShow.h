#pragma once
// The mail reader over the mailbox: the body of one mail, its attached goods as
// tiles and the claim button; closing it or a claim asks the mailbox to refresh.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/display/Node.h"

namespace orl {
class TextField;
}

namespace orl::game {

class MyButton;

class MessageShow : public Node {
public:
    static constexpr double kTilePitch = 135;
    static constexpr int kTilesARow = 4;

    MessageShow(std::int32_t mailId, const std::string& title, std::function<void()> refresh);

    bool built() const { return built_; }
    const std::string& bodyText() const;
    int tileCount() const { return tiles_; }
    MyButton* claimButton() const { return claim_; }

private:
    void build();
    void claim();
    void close();

    std::int32_t id_;
    std::string title_;
    std::function<void()> refresh_;
    bool built_ = false;
    int tiles_ = 0;
    TextField* body_ = nullptr;
    MyButton* claim_ = nullptr;
};

}  // namespace orl::game
