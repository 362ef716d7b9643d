#pragma once
// The launcher's version-file fuzzing entry: the bytes are a version file, read and
// planned for a few stored versions; every path it brings is checked against app
// storage as the updater checks it before a fetch. The libFuzzer target and a unit
// test both call it.

#include <cstddef>
#include <cstdint>

namespace orl::fuzz {

int versionFileInput(const std::uint8_t* data, std::size_t size);

}  // namespace orl::fuzz
