// libFuzzer target of the server's request path.
#include "fuzz/ProtocolEntries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return orl::fuzz::serverRequestInput(data, size);
}
