// The eight start-up asset loads: two texture folders and seven asset packs.
#include <array>
#include <iterator>

#include "foundation/tools/GameConst.h"
#include "foundation/tools/InitAssetsManager.h"
#include "platform/packs/AssetLibrary.h"
#include "platform/packs/PackManager.h"
#include "platform/packs/TextureManager.h"

namespace orl::game {

namespace {
constexpr double kPackFramesPerSecond = 24;

struct PackLoad {
    std::shared_ptr<PackManager>* slot;
    const char* pack;
    const char* folder;
};
const PackLoad kPacks[] = {
    {&GameConst::packassets, "juese", "assets/roles/"},
    {&GameConst::mainpackassets, "walkinghit", "assets/roles/main/"},
    {&GameConst::zhaomupackassets, "zhaomu", "assets/roles/zhaomu/"},
    {&GameConst::schoolpackassets, "school", "assets/roles/school/"},
    {&GameConst::hechengpackassets, "hecheng", "assets/roles/hecheng/"},
    {&GameConst::battlepackassets, "battlestart", "assets/roles/battle/"},
    {&GameConst::battlestartpackassets, "battlestarted", "assets/roles/battlestarted/"},
};

// The managers that the loads make belong to the game root whose loader holds
// them: a root that comes after it in the same process (a new stage, a new loop)
// loads its own, instead of finding pictures already taken and packs that
// animate for a root and a loop that are gone.
class PackLoads final : public AssetLoads {
public:
    ~PackLoads() override {
        if (madeTextures_ && GameConst::roleassetsManager == madeTextures_) GameConst::roleassetsManager.reset();
        for (std::size_t i = 0; i < std::size(kPacks); ++i)
            if (madePacks_[i] && *kPacks[i].slot == madePacks_[i]) kPacks[i].slot->reset();
    }

    bool ready() const override { return AssetLibrary::shared().initialised(); }

    void start(std::function<void()> loaded, std::function<void(const std::string&)> failed) override {
        const auto& base = GameConst::isHotUpdate ? GameConst::storageDir : GameConst::installedDir;
        if (!GameConst::roleassetsManager)
            madeTextures_ = GameConst::roleassetsManager = std::make_shared<TextureManager>();
        for (std::size_t i = 0; i < std::size(kPacks); ++i)
            if (!*kPacks[i].slot) madePacks_[i] = *kPacks[i].slot = std::make_shared<PackManager>();

        auto progress = [loaded](double ratio) {
            if (ratio >= 1) loaded();
        };
        auto error = [failed](const std::string& what) { failed(what); };

        auto& textures = *GameConst::roleassetsManager;
        textures.enqueue(base / "assets/allrole");
        textures.enqueue(base / "assets/bgs");
        textures.loadQueue(progress, error);

        GameConst::mainpackassets->purge();
        for (const auto& p : kPacks) {
            (*p.slot)->enqueue(p.pack, {base / p.folder}, kPackFramesPerSecond);
            (*p.slot)->loadQueue(progress, error);
        }
    }

private:
    std::shared_ptr<TextureManager> madeTextures_;
    std::array<std::shared_ptr<PackManager>, std::size(kPacks)> madePacks_;
};
}  // namespace

std::unique_ptr<AssetLoads> makePackLoads() {
    return std::make_unique<PackLoads>();
}

}  // namespace orl::game
