#pragma once
// The gallery of the baked art: heroes by tier playing their idle (a tap makes
// one cheer), the creatures, then every panel, button, bar and icon of the
// texture folders, in one list that scrolls by dragging or with the arrow keys.
// Typing in the search line keeps the units whose id holds the typed digits.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Node.h"

namespace orl {

class Host;
class MovieClip;
class PackManager;
class TextInput;
class TextureManager;

class Gallery : public Node {
public:
    static constexpr double kTopBarHeight = 130;

    // An effect pack shown in the list: its manager and its clips' names.
    struct Effects {
        PackManager* manager;
        std::vector<std::string> clips;
    };

    Gallery(Host& host, TextureManager& textures, PackManager& packs, std::vector<Effects> effects = {});

    // Scrolls the list to this offset from its top (clamped).
    void scrollTo(double offset);
    double scrollOffset() const;
    // Units shown now, by clip id.
    const std::vector<int>& shownUnits() const { return shown_; }
    // Taps the first shown unit's cell (what a click on it does).
    void cheer(int id);

private:
    struct Cell {
        int id;
        Handle<Node> node;
        Handle<MovieClip> clip;
    };
    void buildTopBar();
    void rebuild();
    double addHeading(double y, const std::string& text);
    double addUnits(double y, const std::vector<int>& ids, const std::string& backdrop);
    double addTextures(double y);
    double addEffects(double y);
    void onTouch(TouchEvent& e);

    Host& host_;
    TextureManager& textures_;
    PackManager& packs_;
    std::vector<Effects> effects_;
    Handle<Node> list_;
    Handle<TextInput> search_;
    Handle<Node> countLine_;
    std::vector<Cell> cells_;
    std::vector<int> shown_;
    double listHeight_ = 0;
    double dragStartY_ = 0;
    double dragged_ = 0;
};

}  // namespace orl
