#pragma once
// The start-up loader: fetches the announcement, the data tables, the map names
// and the name lists one after another, then the two texture folders and seven
// asset packs all at once once the pack library has its display root, and
// counts them in. After the login it enters the game: the player's state
// (repeated until complete), the current map's table, then the root's startGame. Any file that cannot be loaded shows
// the network-failure notice and stops start-up there.

#include <functional>
#include <memory>
#include <string>

#include "foundation/tools/Xmlgeter.h"
#include "platform/core/Signal.h"
#include "platform/display/Node.h"

namespace orl::game {

// The eight asset loads, behind a seam so that their counting can be tested.
class AssetLoads {
public:
    static constexpr int kCount = 8;
    virtual ~AssetLoads() = default;
    // True once packs can be built (the library has its display root).
    virtual bool ready() const = 0;
    // Starts every load; each calls loaded once when complete, or failed with the name.
    virtual void start(std::function<void()> loaded, std::function<void(const std::string&)> failed) = 0;
};

// The real loads: creates the managers in the registry and queues the folders.
std::unique_ptr<AssetLoads> makePackLoads();

class InitAssetsManager : public Node {
public:
    using AnnouncementLoader = std::function<std::unique_ptr<Xmlgeter>(Xmlgeter::Done, Xmlgeter::Failed)>;

    // Starts the table chain at once. announcement replaces the remote fetch in tests.
    explicit InitAssetsManager(bool flag, std::unique_ptr<AssetLoads> loads = makePackLoads(),
                               AnnouncementLoader announcement = {});
    ~InitAssetsManager() override;

    bool initOver() const { return initOver_; }
    int loadCounter() const { return counter_; }
    bool failed() const { return failed_; }
    void starGame();

private:
    void nextTable(std::size_t step);
    void startAssets();
    void onAssetLoaded();
    void fail(const std::string& what);
    void enter();
    void entergame();

    std::unique_ptr<AssetLoads> loads_;
    AnnouncementLoader announcement_;
    std::unique_ptr<Xmlgeter> loader_;
    bool initOver_ = false;
    bool failed_ = false;
    int counter_ = 0;
    double started_ = 0;
    double assetsStarted_ = 0;
    Subscription waitReady_;
    Subscription waitLoaded_;
};

}  // namespace orl::game
