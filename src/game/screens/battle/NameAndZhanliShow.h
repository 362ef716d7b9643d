#pragma once
// The name strip of one side of a battle: a strip across the screen with the
// side's name at its right end.

#include <string>

#include "platform/display/Node.h"

namespace orl {
class TextField;
}

namespace orl::game {

class NameAndZhanliShow : public Node {
public:
    static constexpr double kWidth = 720;
    static constexpr double kHeight = 60;
    static constexpr double kNameWidth = 200;

    explicit NameAndZhanliShow(const std::string& teamName);
    void resetPanel(const std::string& teamName);
    const std::string& teamName() const;

private:
    TextField* name_;
};

}  // namespace orl::game
