// libFuzzer target of the pack loader.
#include "fuzz/PackLoaderEntry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return orl::fuzz::packLoaderInput(data, size);
}
