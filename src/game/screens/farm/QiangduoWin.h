#pragma once
// The raid drawer at the farm's bottom edge: up to three farms to visit, a
// refresh that draws others from the same list, and the way home. Collapsed,
// only its left strip shows; a touch on that strip opens it across the screen.

#include <functional>
#include <string>
#include <vector>

#include "platform/display/Node.h"

namespace orl {
class Image;
}

namespace orl::game {

class FamrViewPanel;

class QiangduoWin : public Node {
public:
    using Visit = std::function<void(bool isOther, const std::string& name, const std::string& userId)>;
    static constexpr double kCollapsedX = 640, kOpenX = 0;

    explicit QiangduoWin(Visit visit);
    void fill();
    void toggle();
    bool opened() const { return x == kOpenX; }
    const std::vector<int>& shown() const { return shown_; }

private:
    Visit visit_;
    Node* cards_;
    Image* arrow_;
    std::vector<int> shown_;
};

}  // namespace orl::game
