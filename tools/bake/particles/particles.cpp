/*
 * Turns a row of emitters into an XML property list with a PNG embedded for each emitter. Planning
 * merges each emitter with its template, checks its fields and writes them as XML at once, so
 * mistakes surface before any baking. The pictures are rendered only when the job runs, and until
 * then their fingerprints stand for them.
 */
#include "particles/particles.h"

#include <glib.h>

#include <algorithm>

#include "art/palette.h"
#include "art/picture.h"
#include "core/catalogue.h"
#include "core/text.h"

namespace bake {
namespace {

// These three lists decide how a field is checked and written. A new field has to join one of
// them, or valueOf rejects it as unknown.
constexpr std::string_view kNumbers[] = {"burst", "rate",   "delay",   "duration", "drag",
                                         "sway",  "growth", "opacity", "fade-in",  "fade-out"};
constexpr std::string_view kPairs[] = {"life",    "offset", "spread",   "angle", "speed",
                                       "gravity", "size",   "rotation", "spin"};
constexpr std::string_view kFlags[] = {"additive", "aligned"};

struct Emitter {
    Picture picture;
    // The emitter's fields, already written as key and value lines, without the picture.
    std::string entries;
};

std::string tagged(const std::string& tag, const std::string& content) {
    return "<" + tag + ">" + content + "</" + tag + ">";
}

std::string entry(const std::string& key, const std::string& value) { return tagged("key", key) + value + "\n"; }
std::string real(double number) { return tagged("real", formatNumber(number)); }
std::string boolean(bool flag) { return flag ? "<true/>" : "<false/>"; }

std::string colourArray(const Row& emitter) {
    const Palette palette = Palette::of(emitter);
    std::string strings;
    for (const std::string& token : emitter.texts("colours")) {
        const auto colour = palette.colour(token);
        // Catches both a token that the palette lacks and a colour that is partly clear.
        if (!colour || colour->alpha < 1) emitter.fail("'" + token + "' is no opaque colour of the palette");
        strings += tagged("string", colour->css());
    }
    return tagged("array", strings);
}

std::string valueOf(const Row& emitter, const std::string& key) {
    if (key == "colours") return colourArray(emitter);
    if (std::ranges::count(kNumbers, key) > 0) return real(emitter.number(key));
    if (std::ranges::count(kFlags, key) > 0) return boolean(emitter.flag(key));
    if (std::ranges::count(kPairs, key) == 0) emitter.fail("unknown field '" + key + "'");
    const std::vector<double> pair = emitter.numbers(key);
    if (pair.empty() || pair.size() > 2) emitter.fail("'" + key + "' should be one number or two");
    // One number fills both places: 3 gives the reals 3 and 3, while [1, 2] gives 1 and 2.
    return tagged("array", real(pair.front()) + real(pair.back()));
}

// The fields of the named emitter that `like` gives, under the emitter's own.
Row withTemplate(const Row& emitter) {
    if (!emitter.has("like")) return emitter;
    const Row& model = emitter.catalogue().entry("emitter", emitter.text("like"), emitter);
    Value fields = model.fields();
    // The emitter's own fields replace those of the model: with a model of {rate: 5, drag: 1}, an
    // emitter with rate 8 gets rate 8 and drag 1. Whole values are replaced, so a list is not
    // merged.
    fields.update(emitter.fields());
    fields.erase("like");
    // The merged row descends from whichever row gave `draw`, because the drawing has to be read
    // with that row's origin and variables.
    return (emitter.has("draw") ? emitter : model).child(std::move(fields));
}

Emitter readEmitter(const Row& emitter) {
    if (!emitter.has("burst") && !emitter.has("rate")) emitter.fail("an emitter needs a 'burst' or a 'rate'");
    std::string entries;
    for (const auto& [key, value] : emitter.fields().items()) {
        // `draw` and `palette` only shape the picture, so they are left out of the list. The other
        // fields keep their written order, and valueOf fails on unknown ones.
        if (key != "draw" && key != "palette") entries += entry(key, valueOf(emitter, key));
    }
    const Value palette = emitter.fields().value("palette", Value::array());
    return {Picture(emitter.child({{"draw", emitter.value("draw")}, {"palette", palette}})), entries};
}

std::string base64(const Bytes& bytes) {
    // GLib allocates the encoded text, which has to be copied and then released with g_free.
    gchar* encoded = g_base64_encode(reinterpret_cast<const guchar*>(bytes.data()), bytes.size());
    std::string text = encoded;
    g_free(encoded);
    return text;
}

Bytes propertyList(const std::vector<Emitter>& emitters, bool grouped) {
    std::string list;
    for (const Emitter& emitter : emitters) {
        // Rendering and PNG encoding happen here, inside the job.
        const std::string picture = tagged("data", base64(encodePng(emitter.picture.render())));
        list += "\n" + tagged("dict", "\n" + emitter.entries + entry("picture", picture));
    }
    const std::string entries = entry("grouped", boolean(grouped)) + entry("emitters", tagged("array", list));
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">" + tagged("dict", "\n" + entries) +
           "</plist>\n";
}

Job planParticles(const Row& row) {
    row.allowOnly({"name", "grouped", "emitters"});
    const bool grouped = row.flag("grouped");
    Fingerprint fingerprint = Fingerprint().add(boolean(grouped));
    std::vector<Emitter> emitters;
    for (const Row& written : row.rows("emitters")) {
        const Emitter& emitter = emitters.emplace_back(readEmitter(withTemplate(written)));
        // The XML text and the picture's fingerprint together cover what an emitter adds to the
        // file, so a change in either changes the job's fingerprint.
        fingerprint.add(emitter.entries).add(emitter.picture.fingerprint());
    }
    // `rows` gives an empty list for a missing field as well as for an empty one, so both end
    // here.
    if (emitters.empty()) row.fail("'emitters' is missing");
    // The job holds its own copies of the emitters, as it runs after this function has returned.
    return {
        {row.text("name")}, fingerprint, [emitters, grouped] { return std::vector{propertyList(emitters, grouped)}; }};
}

}  // namespace

Kind particlesKind() { return {"particles", "particles", {"emitter"}, planParticles}; }

}  // namespace bake
