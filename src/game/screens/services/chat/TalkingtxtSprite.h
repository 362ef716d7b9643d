#pragma once
// One line of the chat window: the sender's name in the colour of his VIP level
// (system lines in red), a colon, and the content below it in a box of one or
// two rows by its length.

#include "foundation/date/Records.h"
#include "platform/display/Node.h"

namespace orl {
class TextField;
}

namespace orl::game {

class TalkingtxtSprite : public Node {
public:
    static constexpr double kContentWidth = 440;
    static constexpr std::size_t kOneRowBytes = 40;

    explicit TalkingtxtSprite(const TalkingInfoData& line);

    // The line's height: 40 for the name and 25 or 50 for the content.
    double myWidth() const { return height_; }
    static double heightFor(const std::string& content);
    static int nameColour(const TalkingInfoData& line);
    static int contentColour(const TalkingInfoData& line);

    const TextField& nameText() const { return *name_; }
    const TextField& contentText() const { return *content_; }

private:
    TextField* name_;
    TextField* content_;
    double height_;
};

}  // namespace orl::game
