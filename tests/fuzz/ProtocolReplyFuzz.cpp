// libFuzzer target of the reply path through every handler.
#include "fuzz/ProtocolEntries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return orl::fuzz::protocolReplyInput(data, size);
}
