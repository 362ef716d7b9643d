#pragma once
// The partners that a use from the bag gave, shown one at a time, large, in a
// burst of light; each touch shows the next and the last closes the reveal.

#include <string>
#include <vector>

#include "platform/display/Node.h"

namespace orl {
class Image;
class MovieClip;
class TextField;
}  // namespace orl

namespace orl::game {

class PackeageRoleShow : public Node {
public:
    explicit PackeageRoleShow(const std::string& ids);

    void next();
    int shownId() const { return shown_; }
    const TextField& nameText() const { return *name_; }
    int remaining() const { return static_cast<int>(ids_.size()) - index_; }

private:
    void showAt(int i);

    std::vector<int> ids_;
    int index_ = 0;
    int shown_ = 0;
    MovieClip* effect_ = nullptr;
    Node* holder_ = nullptr;
    Node* backdrop_ = nullptr;
    TextField* name_ = nullptr;
};

}  // namespace orl::game
