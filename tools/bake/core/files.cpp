/*
 * Reads and writes whole files as raw bytes, turning stream failures into exceptions that name the
 * path.
 */
#include "core/files.h"

#include <fstream>
#include <sstream>

namespace bake {

Bytes readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream content;
    content << in.rdbuf();
    return std::move(content).str();
}

void writeFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    // Closing flushes the last bytes, so the check below also catches a write that fails late, as
    // on a full disk.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace bake
