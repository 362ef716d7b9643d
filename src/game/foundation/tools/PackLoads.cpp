// The eight start-up asset loads: two texture folders and seven asset packs.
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

class PackLoads final : public AssetLoads {
public:
    bool ready() const override { return AssetLibrary::shared().initialised(); }

    void start(std::function<void()> loaded, std::function<void(const std::string&)> failed) override {
        const auto& base = GameConst::isHotUpdate ? GameConst::storageDir : GameConst::installedDir;
        if (!GameConst::roleassetsManager) GameConst::roleassetsManager = std::make_shared<TextureManager>();
        for (const auto& p : kPacks)
            if (!*p.slot) *p.slot = std::make_shared<PackManager>();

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
};
}  // namespace

std::unique_ptr<AssetLoads> makePackLoads() {
    return std::make_unique<PackLoads>();
}

}  // namespace orl::game
