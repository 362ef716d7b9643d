#pragma once
// The scenery of the expedition map: an endless upward scroll of ground tiles,
// side decorations drawn in front, and a middle layer between the two for the
// walkers and monsters. Its pictures follow from the map index alone. The walking
// scene keeps one for the whole run; battles borrow it as their still background.

#include <array>
#include <functional>
#include <string>

#include "platform/display/Image.h"

namespace orl {
class Timer;
}

namespace orl::game {

class Map : public Node {
public:
    static constexpr int kSets = 8;
    static constexpr double kTileWidth = 720;
    static constexpr double kTileHeight = 525;
    static constexpr double kTilePitch = 520;
    static constexpr int kTiles = 4;
    static constexpr double kWrapAt = -520;
    static constexpr double kRestartAt = 1560;
    static constexpr double kScrollMs = 30;
    static constexpr double kGroundStep = 2;
    static constexpr double kDecorationStep = 4;

    // The picture files of a map index (map number minus 1).
    static std::string backgroundFile(int mapIndex);
    static std::string decorationFile(int mapIndex);
    // Reads a picture file by its relative path; null when it cannot be used.
    // Tests put a source of their own here.
    static inline std::function<TexturePtr(const std::string& relative)> pictureSource;

    // source is not used; isBattle builds the still backdrop of the prologue.
    Map(int mapIndex, int source, bool isBattle);

    void runMap();
    void stop();
    void resetPanel();
    void addCenterSprite(Node& layer);
    void addCenterMovieSprite(Node& clip) { addCenterSprite(clip); }

    int mapIndex() const { return mapIndex_; }
    bool isBattle() const { return isBattle_; }
    bool built() const { return built_; }
    bool scrolling() const;
    Node& centerLayer() { return *center_; }
    const Image& tile(int i) const { return *tiles_[i]; }
    const Image& decoration(int i) const { return *decorations_[i]; }
    const std::string& shownBackground() const { return shownFiles_[0]; }
    const std::string& shownDecoration() const { return shownFiles_[1]; }

private:
    void load();
    void loadStep();
    void build();
    void scrollTick();

    int mapIndex_;
    bool isBattle_;
    bool built_ = false;
    int loadStep_ = 0;
    int loadGeneration_ = 0;
    std::array<TexturePtr, 2> textures_;
    std::array<std::string, 2> loadingFiles_, shownFiles_;
    Node* tileLayer_;
    Node* center_;
    Node* decorationLayer_;
    std::array<Image*, kTiles> tiles_{};
    std::array<Image*, 2 * kTiles> decorations_{};
    Timer* scroll_;
};

}  // namespace orl::game
