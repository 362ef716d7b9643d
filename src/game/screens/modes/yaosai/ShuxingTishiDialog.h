#pragma once
// The attribute tips over the mode hub: the formation rule and what each of the
// four team stats does, read from the team equipment's help text. A full-screen
// dim takes every touch while it is up; the close button removes it.

#include <string>
#include <vector>

#include "platform/display/Node.h"

namespace orl::game {

class ShuxingTishiDialog : public Node {
public:
    static constexpr const char* kHelpCode = "VANTREL_KVRP_HELPCODE_9";

    ShuxingTishiDialog();

    // The stat lines of a help text: its lines after the third, each without its
    // first two characters.
    static std::vector<std::string> statLines(const std::string& help);

    // The four rows' texts, top to bottom (initiative, armour, dodge, super armour).
    const std::vector<std::string>& rowTexts() const { return rows_; }
    Node& closeButton() { return *close_; }

private:
    std::vector<std::string> rows_;
    Node* close_ = nullptr;
};

}  // namespace orl::game
