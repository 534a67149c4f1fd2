#pragma once

#include <optional>
#include <string>
#include <vector>

#include "art/image.h"
#include "core/job.h"
#include "core/row.h"

namespace bake {

// In drawing coordinates: y points down.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

// Reads `[x, y, width, height]`.
Rect readRect(const Row& row, std::string_view key);

// Layers with their colours, gathered into one self-contained document. Making one is quick and finds every fault in
// the sources, so it belongs in a Kind's plan; measuring and rendering are slow, and belong in the job.
class Drawing {
public:
    // Reads the row's `draw` and `palette`. For other layers: Drawing(row.child({{"draw", layers}})).
    explicit Drawing(const Row& row);

    Fingerprint fingerprint() const;
    // The view that the first layer declares.
    const std::optional<Rect>& defaultView() const { return defaultView_; }

    // The box around all that is painted; of size 0 when nothing is.
    Rect inkBox() const;
    // Stretches `view` over the image.
    Image render(const Rect& view, int width, int height) const;

    // A layer whose transform is known only once its ink has been measured.
    struct Fit {
        std::string marker;  // stands for the transform in the markup
        std::string markup;
        Rect target;
    };

private:
    std::string fittedBody() const;

    std::string definitions_;
    std::string body_;
    std::vector<Fit> fits_;  // inner ones first
    std::optional<Rect> defaultView_;
    Fingerprint fonts_;
};

}  // namespace bake
