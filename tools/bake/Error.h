#pragma once
// The one error the bake raises: a message that names the source file at fault.

#include <stdexcept>
#include <string>

namespace orl::bake {

class BakeError : public std::runtime_error {
public:
    explicit BakeError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace orl::bake
