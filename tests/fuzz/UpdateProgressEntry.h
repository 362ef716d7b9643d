#pragma once
// The launcher's update-size fuzzing entry: the bytes are a version file, planned
// for a few stored versions; the sizes it brings go through the same total and
// progress line as a download's, at the byte counts where a wrap would show. The
// libFuzzer target and a unit test both call it.

#include <cstddef>
#include <cstdint>

namespace orl::fuzz {

int updateProgressInput(const std::uint8_t* data, std::size_t size);

}  // namespace orl::fuzz
