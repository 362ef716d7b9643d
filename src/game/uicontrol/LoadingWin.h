#pragma once
// The loading layer, one for the whole run: it covers the display while a screen
// is prepared, with a random tip and a random partner animation, and restarts the
// game when the preparation hangs for ten seconds.

#include <functional>

#include "platform/display/Node.h"

namespace orl {
class Image;
class TextField;
class Timer;
}  // namespace orl

namespace orl::game {

class LoadingWin : public Node {
public:
    static constexpr double kWatchdogMs = 10000;
    static constexpr const char* kPicture = "assets/initbg1.jpg";

    LoadingWin();

    void playLoading(std::function<void()> init, bool isOver = false, std::function<void()> callback = {});
    void stopLoading(bool showBottom);
    // No operation of the layer sets it.
    bool isLoading() const { return false; }
    void LoadingShow(bool) {}
    void setNumer(int) {}

    // The layer's own shown flag: true from construction to the first hiding.
    bool shown() const { return shown_; }
    const std::string& tip() const;

private:
    void pictureArrived(const TexturePtr& texture);
    void buildParts();

    Image* picture_ = nullptr;
    TextField* tipLine_ = nullptr;
    TextField* loadingLine_ = nullptr;
    Node* animHolder_ = nullptr;
    bool built_ = false;
    bool isOver_ = false;
    bool firstTime_ = true;
    bool shown_ = true;
    std::function<void()> init_;
    std::function<void()> callback_;
    Timer* watchdog_;
};

}  // namespace orl::game
