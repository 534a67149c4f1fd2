/*
 * Reads the font while planning, fingerprints its bytes, and lets the job return one copy per
 * name, which is none for a row without names.
 */
#include "font/font.h"

#include "core/catalogue.h"
#include "core/files.h"

namespace bake {
namespace {

Job planFont(const Row& row) {
    row.allowOnly({"name", "source"});
    const std::vector<std::string> names = row.texts("name");
    const Bytes font = readFile(row.catalogue().locate(row.text("source"), row));
    return {names, Fingerprint().add(font), [font, count = names.size()] { return std::vector<Bytes>(count, font); }};
}

}  // namespace

Kind fontKind() { return {"font", "font", {}, planFont}; }

}  // namespace bake
