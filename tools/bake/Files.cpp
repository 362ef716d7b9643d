/*
 * Reads and writes whole files in binary and compresses text in memory, turning failures into a
 * BakeError that starts with the file's name.
 */
#include "Files.h"

#include <fstream>
#include <sstream>

#include <zlib.h>

#include "Error.h"

namespace orl::bake {

std::string compressZlib(const std::string& text, const std::string& name) {
    // The worst-case size, so the output can't run out of room. compress2 then sets size to the
    // length really used, and the string is cut to it.
    uLongf size = compressBound(uLong(text.size()));
    std::string out(size, '\0');
    int rc = compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(text.data()),
                       uLong(text.size()), Z_BEST_COMPRESSION);
    if (rc != Z_OK) throw BakeError(name + ": compression failed");
    out.resize(size);
    return out;
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw BakeError(path.string() + ": cannot be read");
    std::ostringstream out;
    out << in.rdbuf();
    return std::move(out).str();
}

void writeFileAtomic(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    auto temp = path;
    // Appends to the file name, giving "a.png.part" in the same folder, so the rename stays within
    // one file system.
    temp += ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) throw BakeError(path.string() + ": cannot be written");
        out.write(bytes.data(), std::streamsize(bytes.size()));
        if (!out) throw BakeError(path.string() + ": write failed");
    }
    std::filesystem::rename(temp, path, ec);
    if (ec) throw BakeError(path.string() + ": " + ec.message());
}

// Works on the path text alone: links are not resolved and the file need not exist.
std::string relativeName(const std::filesystem::path& path, const std::filesystem::path& base) {
    return path.lexically_relative(base).generic_string();
}

}  // namespace orl::bake
