#pragma once
// Loads a code module from bytes in memory (after the caller has verified them)
// and finds its entry point.

#include <cstdint>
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
    LoadedModule(const LoadedModule&) = delete;
    LoadedModule& operator=(const LoadedModule&) = delete;
    // The address of an exported symbol, or null.
    void* symbol(const char* name) const;

private:
    LoadedModule() = default;
    void* handle_ = nullptr;
    int fd_ = -1;
};

}  // namespace orl
