/*
 * Fills in placeholders, builds runs of numbered names, and types a text out on a label as a chain
 * of timed steps.
 */
#include "shell/toolkit/text.h"

#include <memory>

#include "platform/actions/actions.h"

namespace mq {

std::string detail::fillIn(std::string_view format, std::initializer_list<std::string> values) {
    std::string text;
    auto value = values.begin();
    while (!format.empty()) {
        // Placeholders beyond the last value are copied as they stand: "%d of %d" with only 3
        // gives "3 of %d". Inserted values are not scanned again.
        if (value != values.end() && (format.starts_with("%d") || format.starts_with("%s"))) {
            text += *value++;
            format.remove_prefix(2);
        } else {
            text += format.front();
            format.remove_prefix(1);
        }
    }
    return text;
}

std::vector<std::string> numbered(std::string_view format, int first, int last, int step) {
    std::vector<std::string> names;
    // A negative step counts down: 5 to 1 by -2 gives 5, 3, 1. The step must not be 0.
    for (int n = first; step > 0 ? n <= last : n >= last; n += step) names.push_back(getFormatedString(format, n));
    return names;
}

void typeText(Label* label, const std::string& text, float seconds, float startDelay) {
    if (text.empty()) return;
    // The steps run after this call returns, so they share one copy of the text rather than refer
    // to the caller's.
    const auto whole = std::make_shared<const std::string>(text);
    std::vector<Action> steps;
    for (std::size_t length = 1; length <= text.size(); ++length) {
        steps.push_back(wait(length == 1 ? startDelay : seconds / static_cast<float>(text.size())));
        // In UTF-8, bytes of the form 10xxxxxx continue a character. For a two-byte letter, length
        // 1 only waits and length 2 shows it, so the label never gets half a character.
        const bool insideCharacter = length < text.size() && (text[length] & 0xC0) == 0x80;
        if (!insideCharacter) steps.push_back(call([=] { label->setTypedText(*whole, length); }));
    }
    label->run(sequence(std::move(steps)));
}

}  // namespace mq
