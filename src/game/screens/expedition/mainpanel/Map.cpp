/*
 * Reads a map's two pictures one at a time through the event loop, then lays out the ground tiles
 * and mirrored side decorations and moves them upward on a timer. The constructor and resetPanel
 * both start a load, and build runs only after the background and the decoration have both
 * arrived. The first build creates the images; later ones only swap their textures. Scrolling may
 * be started before that, because the tick does nothing until built_ is set.
 */
#include "screens/expedition/mainpanel/Map.h"

#include <fmt/format.h>

#include "foundation/date/SocketData.h"
#include "foundation/tools/AssetPaths.h"
#include "foundation/tools/GameConst.h"
#include "platform/core/Log.h"
#include "platform/core/Timer.h"
#include "platform/io/Files.h"
#include "platform/packs/PictureFile.h"
#include "platform/packs/Pictures.h"
#include "uicontrol/ExpeditionArt.h"
#include "uicontrol/LoadingWin.h"

namespace orl::game {

namespace {
// The one landscape whose side decoration differs (maps 5, 13, 21 ...).
constexpr int kSecondDecorationSet = 4;

TexturePtr readPicture(const std::string& relative) {
    const auto file = AssetPaths::resolve(relative);
    // This text stands when the file cannot be read at all; a failed decode can replace it through
    // the pointer.
    std::string error = "cannot be read";
    if (auto bytes = files::read(file)) {
        if (auto picture = decodePicture(*bytes, &error)) {
            // The decoded pixels move into the texture, which drops them once the GPU has them.
            auto texture = std::make_shared<Texture>(picture->width, picture->height, std::move(picture->pixels),
                                                     file.filename().string());
            texture->setSource(std::make_shared<PictureFile>(file, picture->width, picture->height));
            return texture;
        }
    }
    // The path is part of the key, so two different missing pictures are reported separately.
    log::problemOnce("map-picture:" + relative, fmt::format("{}: {}", file.string(), error));
    return nullptr;
}
}  // namespace

std::string Map::backgroundFile(int mapIndex) {
    // The remainder of a negative index is negative in C++, hence the second step: -1 gives -1 + 8
    // = 7 and so mapbg8.jpg, while 8 wraps to 0 and mapbg1.jpg.
    const int set = ((mapIndex % kSets) + kSets) % kSets;
    return fmt::format("assets/maps/mapbg{}.jpg", set + 1);
}

std::string Map::decorationFile(int mapIndex) {
    const int set = ((mapIndex % kSets) + kSets) % kSets;
    return set == kSecondDecorationSet ? "assets/maps/mapzhangshi1_2.png" : "assets/maps/mapzhangshi1_1.png";
}

Map::Map(int mapIndex, int /*source*/, bool isBattle)
    : mapIndex_(mapIndex),
      isBattle_(isBattle),
      tileLayer_(&add<Node>()),
      center_(&add<Node>()),
      decorationLayer_(&add<Node>()) {
    name = "Map";
    tileLayer_->touchable = decorationLayer_->touchable = false;
    scroll_ = &makeTimer(kScrollMs, 0, [this] { scrollTick(); });
    GameConst::nowMap = handle<Map>();
    load();
}

bool Map::scrolling() const {
    return scroll_->running();
}

void Map::load() {
    loadingFiles_ = {backgroundFile(mapIndex_), decorationFile(mapIndex_)};
    loadStep_ = 0;
    // A posted step works only if its number is still the current one. If a second load starts
    // before the first has finished, the first one's steps drop out and cannot mix their pictures
    // with the new ones.
    const int generation = ++loadGeneration_;
    // Each picture arrives on a later step: the background first, then the decoration.
    Loop::current().post(whileAlive([this, generation] {
        if (generation == loadGeneration_) loadStep();
    }));
}

void Map::loadStep() {
    const auto& source = pictureSource ? pictureSource : readPicture;
    TexturePtr texture = source(loadingFiles_[loadStep_]);
    // A picture that cannot be read leaves the backdrop as it was.
    if (!texture) return;
    // The picture is only stored here; the screen changes in build. If the decoration then fails,
    // both old pictures stay in view.
    textures_[loadStep_] = std::move(texture);
    if (loadStep_ == 0) {
        loadStep_ = 1;
        const int generation = loadGeneration_;
        Loop::current().post(whileAlive([this, generation] {
            if (generation == loadGeneration_) loadStep();
        }));
        return;
    }
    build();
}

void Map::build() {
    shownFiles_ = loadingFiles_;
    const auto ground = TextureRegion::whole(textures_[0]);
    const auto side = TextureRegion::whole(textures_[1]);
    // Keeping the images also keeps their y positions, so a map change does not make the scroll
    // jump.
    if (built_) {
        for (auto* t : tiles_) t->setTexture(ground);
        for (auto* d : decorations_) d->setTexture(side);
        return;
    }
    built_ = true;
    // The tile that starts at the top is drawn in front of the ones below it.
    for (int i = kTiles - 1; i >= 0; --i) {
        auto& tile = tileLayer_->add<Image>(ground);
        tile.setSize(kTileWidth, kTileHeight);
        tile.smooth = false;
        tile.moveTo(0, kTilePitch * i);
        tiles_[i] = &tile;
    }
    // Keeps the picture's proportions at tile height: 100 by 1050 is scaled by 525 / 1050 = 0.5 to
    // a width of 50. A height of zero falls back to a scale of 1.
    const double sideWidth = side.width() * (side.height() > 0 ? kTileHeight / side.height() : 1);
    for (int i = 0; i < kTiles; ++i) {
        auto& left = decorationLayer_->add<Image>(side);
        left.setSize(sideWidth, kTileHeight);
        left.moveTo(0, kTilePitch * i);
        auto& right = decorationLayer_->add<Image>(side);
        right.setSize(sideWidth, kTileHeight);
        right.scaleX = -1;
        right.moveTo(kTileWidth, kTilePitch * i);
        decorations_[2 * i] = &left;
        decorations_[2 * i + 1] = &right;
    }
    if (LoadingWin* loading = GameConst::loadingWin.get()) loading->stopLoading(!isBattle_);
}

void Map::runMap() {
    scroll_->start();
}

// runMap does not show the centre layer again; resetPanel does.
void Map::stop() {
    center_->visible = false;
    scroll_->stop();
}

void Map::resetPanel() {
    SocketData* data = GameConst::socketData.get();
    // Map numbers start at 1 and indexes at 0. Without player data the present map stays.
    const int index = data ? data->getNowMap() - 1 : mapIndex_;
    // Any other index loads its pictures again, even when they are the same files.
    if (index != mapIndex_) {
        mapIndex_ = index;
        load();
    }
    center_->visible = true;
    runMap();
}

void Map::addCenterSprite(Node& layer) {
    center_->adopt(layer);
}

void Map::scrollTick() {
    if (!expedition::mainScreenShown() || !built_) return;
    for (auto* t : tiles_) {
        t->y -= kGroundStep;
        // Four tiles 520 apart cover 2080, the distance from -520 to 1560, so a wrapped tile lands
        // just below the last one. Both steps, 2 and 4, divide 520, so the limit is hit exactly; a
        // step that overshot it would shift the spacing at each wrap.
        if (t->y <= kWrapAt) t->y = kRestartAt;
    }
    for (auto* d : decorations_) {
        d->y -= kDecorationStep;
        if (d->y <= kWrapAt) d->y = kRestartAt;
    }
}

}  // namespace orl::game
