#pragma once
// An error in a pack's content: a malformed layout entry or a texture no atlas holds.

#include <stdexcept>
#include <string>

namespace orl {

class PackError : public std::runtime_error {
public:
    explicit PackError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace orl
