/*
 * Wraps a render function into a kind whose jobs encode the rendered clip, and reads fields that
 * must be positive.
 */
#include "sound/rows.h"

#include "sound/mp3.h"

namespace bake::sound {

Kind soundKind(std::string name, std::function<Clip(const Row&)> render) {
    const auto plan = [render](const Row& row) {
        const auto names = row.texts("name");
        if (names.empty()) row.fail("a sound needs a name");
        // Rendering waits until `make` runs, happens once, and its bytes are copied for each name.
        // `make` refers to the row, which must outlive the job.
        return Job{
            .outputs = names,
            .fingerprint = Fingerprint().add(row.fields().dump()),
            .make = [&row, render, count = names.size()] { return std::vector(count, encodeMp3(render(row))); },
        };
    };
    return {.name = std::move(name), .folder = "sound", .plan = plan};
}

double positive(const Row& row, std::string_view key) {
    const double value = row.number(key);
    if (value <= 0) row.fail(std::string(key) + " must be above 0");
    return value;
}

double positive(const Row& row, std::string_view key, double fallback) {
    // The fallback is not checked, so a caller may pass 0 for "absent".
    return row.has(key) ? positive(row, key) : fallback;
}

}  // namespace bake::sound
