#pragma once
// Reads the root's and the login screens' own picture files, one after another,
// each on a later step: from the app's storage once the assets are hot, else from
// the installed files. A file that cannot be read is logged once and ends the
// chain there; the completion then never runs.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Lifetime.h"
#include "platform/render/Texture.h"

namespace orl::game {

// Where a relative asset path such as "assets/initbg1.jpg" is read from now.
std::filesystem::path framePath(const std::string& relative);

class PictureChain : public Owner {
public:
    using Done = std::function<void(std::vector<TexturePtr>)>;

    PictureChain(std::vector<std::string> files, Done done);
    // True when a file could not be read and the chain stopped.
    bool failed() const { return failed_; }

private:
    void next();

    std::vector<std::string> files_;
    std::vector<TexturePtr> textures_;
    Done done_;
    bool failed_ = false;
};

}  // namespace orl::game
