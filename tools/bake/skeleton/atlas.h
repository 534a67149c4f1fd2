#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "art/drawing.h"

namespace bake {

// Drawings, each cropped to its ink, on one page. Pictures that come out the same share a region.
class Atlas {
public:
    struct Placed {
        std::string region;
        Rect view;  // the part of the drawing that the region shows
    };

    explicit Atlas(double pixelsPerUnit) : pixelsPerUnit_(pixelsPerUnit) {}

    // Nothing for a drawing without ink.
    std::optional<Placed> add(const Drawing& drawing);

    struct Files {
        Bytes atlas;
        Bytes page;
    };

    // Throws when the pictures do not fit on a page.
    Files pack(const std::string& pageName) const;

private:
    std::optional<Placed> render(const Drawing& drawing);

    double pixelsPerUnit_;
    std::vector<Image> images_;                              // a region is named by its place here
    std::map<std::uint64_t, std::optional<Placed>> placed_;  // by the drawing's fingerprint
};

}  // namespace bake
