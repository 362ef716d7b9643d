/*
 * Turns a list of files into textures one loop step at a time: next() handles a single file, then
 * posts itself again. The textures keep the order of the file list, because callers pick them by
 * index.
 */
#include "frame/FramePictures.h"

#include <fmt/format.h>

#include "foundation/tools/GameConst.h"
#include "platform/core/Log.h"
#include "platform/core/Loop.h"
#include "platform/io/Files.h"
#include "platform/packs/PictureFile.h"
#include "platform/packs/Pictures.h"

namespace orl::game {

std::filesystem::path framePath(const std::string& relative) {
    return (GameConst::isHotUpdate ? GameConst::storageDir : GameConst::installedDir) / relative;
}

PictureChain::PictureChain(std::vector<std::string> files, Done done)
    : files_(std::move(files)), done_(std::move(done)) {
    // Posted even for the first file, so done_ cannot run before the constructor has returned and
    // the owner holds the chain.
    Loop::current().post(whileAlive([this] { next(); }));
}

void PictureChain::next() {
    // The texture count is also the index of the next file: with three files, counts 0 to 2 read
    // and 3 finishes. An empty list finishes on the first step.
    if (textures_.size() == files_.size()) {
        // done_ may destroy this chain, as LoginWin::build() does, so no member is touched
        // afterwards.
        if (done_) done_(std::move(textures_));
        return;
    }
    const std::string& relative = files_[textures_.size()];
    const std::filesystem::path file = framePath(relative);
    std::string error = "cannot be read";
    if (auto bytes = files::read(file)) {
        // The decoded pixels move into the texture, which drops them once the GPU has them.
        if (auto picture = decodePicture(*bytes, &error)) {
            textures_.push_back(std::make_shared<Texture>(picture->width, picture->height, std::move(picture->pixels),
                                                          file.stem().string()));
            textures_.back()->setSource(std::make_shared<PictureFile>(file, picture->width, picture->height));
            Loop::current().post(whileAlive([this] { next(); }));
            return;
        }
    }
    failed_ = true;
    log::problemOnce("picture " + relative, fmt::format("{}: {}", relative, error));
}

}  // namespace orl::game
