#pragma once
// The bake: turns the sources under content/ into the assets the game loads.
// Sources are found by folder convention (see docs/content.md), so adding a
// picture, a partner or a piece of music never means changing this program.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace orl::bake {

struct BakeOptions {
    std::filesystem::path content;
    std::filesystem::path assets;
    bool force = false;  // rebuild every job whatever the stamp says
    std::function<void(const std::string&)> progress;
};

struct BakeReport {
    std::vector<std::string> built;    // job names, in order
    std::vector<std::string> skipped;  // up to date
    std::vector<std::string> removed;  // outputs of jobs whose sources are gone
    std::vector<std::string> errors;   // one line each, naming the source
    bool ok() const { return errors.empty(); }
};

BakeReport bake(const BakeOptions& options);

// Identifies this build of the baker, so that a new baker redoes every job.
std::string bakerIdentity();

}  // namespace orl::bake
