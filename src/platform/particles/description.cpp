/*
 * Builds a particle description from property list XML. The document is parsed into nodes, a thin
 * dictionary looks values up by key, and each emitter starts from its defaults and takes over what
 * the file names. Pictures are embedded as base64 text and decoded here. One emitter without a
 * usable picture, or a file without emitters, refuses the whole description.
 */
#include "platform/particles/description.h"

#include <charconv>
#include <pugixml.hpp>
#include <string_view>

namespace mq::particles {
namespace {

// Each digit adds six bits, and a byte leaves as soon as eight are pending. For "TWFu", T is 19
// and W is 22, which makes 1238 in twelve bits; shifted right by the four left over, that is 77,
// the letter M.
std::string fromBase64(std::string_view text) {
    constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string bytes;
    unsigned bits = 0;
    int pending = 0;
    for (const char c : text) {
        const auto digit = kDigits.find(c);
        // Skips line breaks, indentation and the closing "=" signs alike.
        if (digit == kDigits.npos) continue;
        bits = bits << 6 | static_cast<unsigned>(digit);
        pending += 6;
        if (pending >= 8) {
            pending -= 8;
            bytes += static_cast<char>(bits >> pending);
        }
    }
    return bytes;
}

/// Whatever the locale; 0 for what is no finite number.
float toNumber(pugi::xml_node node) {
    const std::string_view text = node.child_value();
    float number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return std::isfinite(number) ? number : 0;
}

/// A `<dict>`. Each `read` leaves its target alone when the key is absent.
class Dictionary {
public:
    explicit Dictionary(pugi::xml_node node) : node_(node) {}

    // In a property list the value is the element after its key. An absent key gives a null node,
    // which pugixml lets callers read as empty text or as having no children.
    pugi::xml_node operator[](std::string_view key) const {
        for (const pugi::xml_node candidate : node_.children("key")) {
            if (candidate.child_value() == key) return candidate.next_sibling();
        }
        return {};
    }

    void read(std::string_view key, bool& flag) const {
        // A flag is the element's name, `<true/>` or `<false/>`, and not its text.
        if (const auto value = (*this)[key]) flag = std::string_view(value.name()) == "true";
    }
    void read(std::string_view key, float& number) const {
        if (const auto value = (*this)[key]) number = toNumber(value);
    }
    void read(std::string_view key, Range& range) const { readPair(key, range.low, range.high); }
    void read(std::string_view key, Point& point) const { readPair(key, point.x, point.y); }

private:
    // A single number fills both halves, so a plain 5 makes a range from 5 to 5. An array gives
    // its first and last entries, and an empty one gives 0 and 0.
    void readPair(std::string_view key, float& first, float& second) const {
        const pugi::xml_node value = (*this)[key];
        if (!value) return;
        const bool pair = std::string_view(value.name()) == "array";
        first = toNumber(pair ? value.first_child() : value);
        second = toNumber(pair ? value.last_child() : value);
    }

    pugi::xml_node node_;
};

// An entry is one sign and six hexadecimal digits: "#FF8000" becomes 255, 128, 0. Others are
// skipped, and white stands in if none is left, because `spawn` picks from this list and needs at
// least one colour.
std::vector<Color> readColors(pugi::xml_node array) {
    std::vector<Color> colors;
    for (const pugi::xml_node entry : array) {
        const std::string_view text = entry.child_value();
        unsigned rgb = 0;
        // The length has to be tested first, since the parse reads up to the seventh character.
        if (text.size() != 7 || std::from_chars(&text[1], text.data() + 7, rgb, 16).ec != std::errc()) continue;
        colors.push_back({static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                          static_cast<std::uint8_t>(rgb)});
    }
    if (colors.empty()) colors.push_back(kWhite);
    return colors;
}

Emitter readEmitter(const Dictionary& keys) {
    Emitter emitter;
    emitter.picture = textures::decode(fromBase64(keys["picture"].child_value()));
    emitter.colors = readColors(keys["colours"]);
    keys.read("additive", emitter.additive);

    keys.read("burst", emitter.burst);
    keys.read("rate", emitter.rate);
    keys.read("delay", emitter.delay);
    // The default duration is endless, which would keep an emitter with only a burst emitting for
    // good. With 0 it is finished once its delay is over. A duration in the file still wins, as it
    // is read afterwards.
    if (emitter.rate <= 0) emitter.duration = 0;
    keys.read("duration", emitter.duration);
    keys.read("life", emitter.life);

    keys.read("offset", emitter.offset);
    keys.read("spread", emitter.spread);
    keys.read("angle", emitter.angle);
    keys.read("speed", emitter.speed);
    keys.read("gravity", emitter.gravity);
    keys.read("drag", emitter.drag);
    keys.read("sway", emitter.sway);

    keys.read("size", emitter.size);
    keys.read("growth", emitter.growth);
    keys.read("rotation", emitter.rotation);
    keys.read("spin", emitter.spin);
    keys.read("aligned", emitter.aligned);
    keys.read("opacity", emitter.opacity);
    keys.read("fade-in", emitter.fadeIn);
    keys.read("fade-out", emitter.fadeOut);
    return emitter;
}

}  // namespace

std::optional<Description> parseDescription(const std::string& xml) {
    pugi::xml_document document;
    // Trimming lets a key or number match when the file has spaces or line breaks around it.
    if (!document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_trim_pcdata)) return {};
    const Dictionary keys(document.child("plist").child("dict"));

    Description description;
    keys.read("grouped", description.grouped);
    for (const pugi::xml_node node : keys["emitters"].children("dict")) {
        description.emitters.push_back(readEmitter(Dictionary(node)));
        // Drawing dereferences the picture without a check, so no emitter may get out without one.
        if (!description.emitters.back().picture) return {};
    }
    if (description.emitters.empty()) return {};
    return description;
}

}  // namespace mq::particles
