// libFuzzer target of the launcher's version-file reader.
#include "fuzz/VersionFileEntry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return orl::fuzz::versionFileInput(data, size);
}
