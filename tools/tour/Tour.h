#pragma once
// The tour: plays every screen by touches, headless, and writes a picture of each
// (`<ClassName>[-state].png`) and a contact sheet. Each feature adds its own
// steps in a file of its own under steps/, registered by name.

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/host/Driver.h"

namespace orl {
class Host;
class HeadlessHost;
}  // namespace orl

namespace tour {

struct Context {
    orl::HeadlessHost& host;
    orl::Driver& driver;
    std::filesystem::path out;
    std::vector<std::string>* shots;
    // When set, each picture first times whole frames of its screen (drawn and
    // finished by the GPU) and writes a line "name,wall ms,CPU ms,draw calls".
    std::FILE* frameTimes = nullptr;
    // When set, each picture is also drawn with every quad whole (nothing that
    // later opaque ones hide left out) and a line "name,pixels that differ,largest
    // difference in a channel,quads left out,quads cut,CPU ms drawn whole,CPU ms
    // as usual,wall ms drawn whole,wall ms as usual" is written (medians of frames
    // drawn the two ways by turns).
    std::FILE* hiddenCheck = nullptr;
    // When set, each picture is first drawn as a window draws, leaving out pictures
    // still decoding, a frame every 1/60 s until one has them all, and a line
    // "name,ms until whole,frames drawn,draws left out at first" is written.
    std::FILE* latePictures = nullptr;

    // Writes out/<name>.png from the current screen.
    void shot(const std::string& name);
};

using Step = std::function<void(Context&)>;

// Registers a step; steps run in the order of their rank, then of their names.
struct Register {
    Register(std::string name, int rank, Step step);
};

struct Entry {
    std::string name;
    int rank;
    Step step;
};
const std::vector<Entry>& steps();

// Lays the pictures out on one sheet, with their names under them.
bool writeContactSheet(orl::Host& host, const std::filesystem::path& out, const std::vector<std::string>& shots);

}  // namespace tour
