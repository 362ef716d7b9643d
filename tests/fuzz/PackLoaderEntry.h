#pragma once
// The pack loader's fuzzing entry: the bytes are a layout file (the first byte
// says whether zlib-compressed or plain JSON); every object it names is built,
// shown and animated. The libFuzzer target and a unit test both call it.

#include <cstddef>
#include <cstdint>

namespace orl::fuzz {

int packLoaderInput(const std::uint8_t* data, std::size_t size);

}  // namespace orl::fuzz
