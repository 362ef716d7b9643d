#include "platform/io/Module.h"

#include <dlfcn.h>
#include <elf.h>
#include <sys/mman.h>
#include <unistd.h>

#include <fmt/format.h>
#include <cerrno>
#include <cstring>

namespace orl {

namespace {

#if defined(__aarch64__)
constexpr int kMachine = EM_AARCH64;
#else
constexpr int kMachine = EM_X86_64;
#endif

// The system loader maps segments without checking them against the file, so a
// cut or bent file would fault inside dlopen. Check the headers first: the file
// is a 64-bit shared object of this machine and every header and loaded segment
// lies inside it.
std::string elfProblem(const std::vector<std::uint8_t>& bytes) {
    Elf64_Ehdr header;
    if (bytes.size() < sizeof(header)) return "too short to be a module";
    std::memcpy(&header, bytes.data(), sizeof(header));
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0) return "not an ELF file";
    if (header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_type != ET_DYN || header.e_machine != kMachine)
        return "not a shared object for this machine";
    if (header.e_phentsize != sizeof(Elf64_Phdr)) return "bad program headers";
    const std::uint64_t tableEnd = header.e_phoff + std::uint64_t{header.e_phnum} * sizeof(Elf64_Phdr);
    if (header.e_phoff > bytes.size() || tableEnd > bytes.size()) return "program headers run past the end";
    for (int i = 0; i < header.e_phnum; ++i) {
        Elf64_Phdr ph;
        std::memcpy(&ph, bytes.data() + header.e_phoff + i * sizeof(Elf64_Phdr), sizeof(ph));
        if (ph.p_type != PT_LOAD && ph.p_type != PT_DYNAMIC) continue;
        if (ph.p_offset > bytes.size() || ph.p_filesz > bytes.size() - ph.p_offset)
            return "a segment runs past the end (the file is cut short)";
    }
    return {};
}

}  // namespace

std::unique_ptr<LoadedModule> LoadedModule::fromBytes(const std::vector<std::uint8_t>& bytes, const std::string& name,
                                                      std::string& error) {
    if (const std::string problem = elfProblem(bytes); !problem.empty()) {
        error = fmt::format("{}: does not load: {}", name, problem);
        return nullptr;
    }
    // The module never touches the disk: it lives in an anonymous memory file
    // that the loader opens through this process's own descriptor table.
    const int fd = ::memfd_create(name.c_str(), MFD_CLOEXEC);
    if (fd < 0) {
        error = fmt::format("{}: cannot make a memory file: {}", name, std::strerror(errno));
        return nullptr;
    }
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = fmt::format("{}: cannot fill the memory file: {}", name, std::strerror(errno));
            ::close(fd);
            return nullptr;
        }
        written += static_cast<std::size_t>(n);
    }
    const std::string path = fmt::format("/proc/self/fd/{}", fd);
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = ::dlerror();
        error = fmt::format("{}: does not load: {}", name, why ? why : "unknown error");
        ::close(fd);
        return nullptr;
    }
    auto module = std::unique_ptr<LoadedModule>(new LoadedModule());
    module->handle_ = handle;
    module->fd_ = fd;
    return module;
}

LoadedModule::~LoadedModule() {
    if (handle_) ::dlclose(handle_);
    if (fd_ >= 0) ::close(fd_);
}

void* LoadedModule::symbol(const char* name) const {
    return handle_ ? ::dlsym(handle_, name) : nullptr;
}

}  // namespace orl
