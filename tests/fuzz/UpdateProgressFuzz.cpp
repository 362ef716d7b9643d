// libFuzzer target of the launcher's update sizes and progress line.
#include "fuzz/UpdateProgressEntry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return orl::fuzz::updateProgressInput(data, size);
}
