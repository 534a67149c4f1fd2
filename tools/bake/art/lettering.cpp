/*
 * Gives fontconfig a configuration that holds just the catalogue's fonts, and fingerprints their
 * contents so that a changed font file changes the result.
 */
#include "art/lettering.h"

#include <fontconfig/fontconfig.h>

#include "core/files.h"

namespace bake {
namespace {

const FcChar8* chars(const std::string& text) { return reinterpret_cast<const FcChar8*>(text.c_str()); }

Fingerprint installFonts(const Catalogue& catalogue) {
    FcConfig* config = FcConfigCreate();
    // Appends the default family to the end of each request, so it serves when the families asked
    // for are not installed.
    const std::string fallback = std::string("<fontconfig><match><edit name='family' mode='append'><string>") +
                                 kDefaultFontFamily + "</string></edit></match></fontconfig>";
    FcConfigParseAndLoadFromMemory(config, chars(fallback), FcTrue);

    Fingerprint fingerprint;
    if (const auto rows = catalogue.rowsByKind().find("font"); rows != catalogue.rowsByKind().end()) {
        for (const Row& written : rows->second) {
            for (const Row& row : written.expand()) {
                const std::string file = catalogue.locate(row.text("source"), row);
                if (!FcConfigAppFontAddFile(config, chars(file))) row.fail(file + " is not a font");
                fingerprint.add(readFile(file));
            }
        }
    }
    FcConfigSetCurrent(config);
    // The current configuration keeps its own reference; this releases the one from creation.
    FcConfigDestroy(config);
    return fingerprint;
}

}  // namespace

Fingerprint useFontsOf(const Catalogue& catalogue) {
    // Initialised once per process, so the first catalogue decides and later arguments have no
    // effect.
    static const Fingerprint fingerprint = installFonts(catalogue);
    return fingerprint;
}

}  // namespace bake
