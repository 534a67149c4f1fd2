// What the library asks of the system that loads it. An app on a phone ships the libraries that it needs beside the
// game, or finds them on every phone, and there are no others.

#include <elf.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/files/files.h"

namespace mq {
namespace {

/// By file name, where `*` stands for a version.
const std::vector<std::string> kOnAPhone = {
    // Shipped with the app.
    "libSDL2-2.0.so.*",
    "libSDL2_mixer-2.0.so.*",
    "libSDL2_ttf-2.0.so.*",
    "libmpg123.so.*",
    "libpugixml.so.*",
    "libspng.so.*",
    "libjpeg.so.*",
    // On every phone.
    "libGLESv2.so.*",
    "libz.so.*",
    "libc.so.*",
    "libm.so.*",
    "libstdc++.so.*",
    "libgcc_s.so.*",
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    // The checking builds' own.
    "libasan.so.*",
    "libubsan.so.*",
    "libtsan.so.*",
#endif
};

template <typename T>
T readAt(const std::string& file, std::size_t offset) {
    if (offset > file.size() || file.size() - offset < sizeof(T)) throw std::runtime_error("cut short");
    T value;
    std::memcpy(&value, file.data() + offset, sizeof(T));
    return value;
}

/// The libraries that a 64-bit ELF file names in its dynamic section.
std::vector<std::string> neededBy(const std::string& file) {
    const auto header = readAt<Elf64_Ehdr>(file, 0);
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64)
        throw std::runtime_error("not a 64-bit ELF file");
    const auto section = [&](std::size_t index) {
        return readAt<Elf64_Shdr>(file, header.e_shoff + index * header.e_shentsize);
    };
    std::vector<std::string> needed;
    for (std::size_t i = 0; i < header.e_shnum; ++i) {
        const Elf64_Shdr dynamic = section(i);
        if (dynamic.sh_type != SHT_DYNAMIC) continue;
        const Elf64_Shdr names = section(dynamic.sh_link);
        for (std::size_t at = 0; at + sizeof(Elf64_Dyn) <= dynamic.sh_size; at += sizeof(Elf64_Dyn)) {
            const auto entry = readAt<Elf64_Dyn>(file, dynamic.sh_offset + at);
            if (entry.d_tag == DT_NULL) break;
            if (entry.d_tag != DT_NEEDED) continue;
            const std::size_t name = names.sh_offset + entry.d_un.d_val;
            if (name >= file.size()) throw std::runtime_error("a name lies outside the file");
            needed.emplace_back(file.c_str() + name);
        }
    }
    return needed;
}

bool fits(const std::string& name, const std::string& pattern) {
    const std::size_t star = pattern.find('*');
    if (star == std::string::npos) return name == pattern;
    return name.size() >= pattern.size() - 1 && name.starts_with(pattern.substr(0, star)) &&
           name.ends_with(pattern.substr(star + 1));
}

TEST(Library, NeedsNothingThatAnAppOnAPhoneCannotShipOrFind) {
    const std::vector<std::string> needed = neededBy(files::read(MARQUELLE_BUILD "/libmarquelle.so").value());
    EXPECT_THAT(needed, testing::Contains("libSDL2-2.0.so.0")) << "the reading is off";
    for (const std::string& library : needed) {
        EXPECT_TRUE(std::ranges::any_of(kOnAPhone, [&](const std::string& known) { return fits(library, known); }))
            << library << " is neither shipped with an app nor found on a phone";
    }
}

}  // namespace
}  // namespace mq
