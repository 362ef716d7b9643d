#pragma once
// The server chooser: the servers chosen lately on this device in a strip at the
// top, and every server of the list in a grid of two columns below, seen
// through a 530 px window and dragged up and down. A tap on an entry hands its
// record to the login screen.

#include <functional>
#include <memory>
#include <vector>

#include "foundation/date/Records.h"
#include "platform/display/Node.h"

namespace orl::game {

class PictureChain;
class SeverBanner;

class SeverChooseWin : public Node {
public:
    static constexpr double kColumnPitch = 314;
    static constexpr double kRowPitch = 91;
    static constexpr double kWindowHeight = 530;
    static constexpr double kWindowWidth = 640;
    static constexpr double kBottomGap = 10;

    explicit SeverChooseWin(std::function<void(const ServerData&)> choose);
    ~SeverChooseWin() override;

    bool built() const { return built_; }
    const std::vector<SeverBanner*>& recent() const { return recent_; }
    const std::vector<SeverBanner*>& all() const { return all_; }
    Node& list() { return *list_; }

private:
    void build(std::vector<TexturePtr> textures);
    void drag(TouchEvent& e);

    std::function<void(const ServerData&)> choose_;
    std::unique_ptr<PictureChain> pictures_;
    bool built_ = false;
    Node* list_ = nullptr;
    std::vector<SeverBanner*> recent_;
    std::vector<SeverBanner*> all_;
    double lastY_ = 0;
};

}  // namespace orl::game
