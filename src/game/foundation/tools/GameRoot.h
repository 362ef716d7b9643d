#pragma once
// The game root as the launcher's hand-over sees it, the factory through which the
// module's entry makes it, and what the launcher handed over (folders, settings).
// The frame floor registers the factory; nothing below it knows the root's class.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace orl {
class Host;
class Node;
}  // namespace orl

namespace orl::game {

class GameRoot {
public:
    virtual ~GameRoot() = default;
    // The launcher's classic layer (the movies are laid on it) and the screen's size.
    virtual void setClassicSprite(Node& classic, double stageW, double stageH) = 0;
    // With hot set, tables, pictures, packs and movies are read from app storage.
    virtual void setHot(bool hot) = 0;
    // Starts the title chain for a four-digit channel code.
    virtual void initMainWin(const std::string& channel) = 0;
};

// A made root: the node that goes on the launcher's root, and its hand-over side.
struct MadeRoot {
    std::unique_ptr<Node> node;
    GameRoot* root = nullptr;
};
using GameRootFactory = std::function<MadeRoot()>;

// What the launcher handed to the module.
struct GameLaunch {
    Host* host = nullptr;
    std::filesystem::path storage;
    std::filesystem::path installed;
    std::string channel;
    std::map<std::string, std::string> settings;

    // A setting by its long name, or fallback.
    std::string setting(const std::string& key, const std::string& fallback = {}) const;

    // The launch of this run; empty folders until the module's entry fills it.
    static GameLaunch& current();
    // Registers the game root's factory (the frame floor does, once).
    static void registerRoot(GameRootFactory factory);
    static const GameRootFactory& rootFactory();
};

}  // namespace orl::game
