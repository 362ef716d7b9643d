#pragma once
// What an army's skill spotlight needs of its battle screen: the dark layer that
// it dims and pulses, and the call that goes on with the step once it is over.

namespace orl {
class Node;
}

namespace orl::game {

class SpotlightHost {
public:
    virtual ~SpotlightHost() = default;
    virtual Node& getDarkimage() = 0;
    virtual void lightthis() = 0;
};

}  // namespace orl::game
