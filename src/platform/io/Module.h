#pragma once
// Loads a code module from bytes in memory (after the caller has verified them)
// and finds its entry point.

#include <memory>
#include <string>
#include <vector>

namespace orl {

class LoadedModule {
public:
    // Empty and error set when the bytes do not load.
    static std::unique_ptr<LoadedModule> fromBytes(const std::vector<std::uint8_t>& bytes, const std::string& name,
                                                   std::string& error);
    ~LoadedModule();
    void* symbol(const char* name) const;

private:
    void* handle_ = nullptr;
    int fd_ = -1;
};

}  // namespace orl
