#pragma once
// One row of the mailbox: the mail icon, the title, whether goods are attached,
// the date and the unread dot.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/display/Node.h"

namespace orl {
class TextField;
}

namespace orl::game {

class Youjian : public Node {
public:
    static constexpr double kWidth = 520, kHeight = 120;

    Youjian(bool read, bool attached, std::int32_t mailId, const std::string& title, const std::string& time,
            std::function<void(std::int32_t, const std::string&)> onOpen);

    std::int32_t mailId() const { return id_; }
    const std::string& title() const { return title_; }
    const std::string& attachmentText() const;
    void open() const { onOpen_(id_, title_); }

private:
    std::int32_t id_;
    std::string title_;
    std::function<void(std::int32_t, const std::string&)> onOpen_;
    TextField* attachment_;
};

}  // namespace orl::game
