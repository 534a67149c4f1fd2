#pragma once

#include <array>
#include <optional>
#include <vector>

#include "makeup/categories.h"
#include "shell/toolkit/sounds.h"

// All that differs between the five makeup scenes. Each girl's table is in the file of her scene.
namespace mq::makeup {

using NecklacePoints = std::array<Point, kNecklaceCount>;

/// Her pictures. The body stands in the scene; all other points are on the body.
struct PortraitTable {
    const char* bodyImage;
    const char* eyeWhiteImage;
    Point body;
    PerCategory<Point> layers;  ///< The eye whites lie where the iris does.
    Point closedLashes;
    Point closedShadow;
    /// For the hair styles that have a picture behind the body.
    std::array<std::optional<Point>, kItemCount> hairBacks{};
    /// Where a style moves when it is chosen; one that she arrives with stays where the layer is built.
    std::optional<PointPerItem> chosenHair{};
    std::optional<Point> hairBurst{};  ///< In place of the middle of the hair.
    /// Where a necklace is put on, and where it settles if that is somewhere else.
    NecklacePoints necklaces;
    std::optional<NecklacePoints> settledNecklaces{};
    std::optional<PointPerItem> headpieces{};
};

/// How a point on the girl becomes the start of a star.
enum class StarOrigin {
    OnTheGirl,
    /// Taken through the scene's transform and then the body's; a necklace's star starts where the necklace settles.
    ThroughBothTransforms,
};

struct Rules {
    // Which taps wait for the busy lock and take it. The previous-page arrow always does.
    bool categoryLocks = false;
    bool itemLocks = false;
    bool nextPageLocks = true;

    bool pagesBounceIn = false;
    void (*previousPageSound)() = TapButtonSound;
    int requests = 1;  ///< How many times at once she asks for her makeup.
    StarOrigin starOrigin = StarOrigin::ThroughBothTransforms;
    bool guardsShelf = false;  ///< A failure while the shelf is stocked leaves it half empty, and play goes on.
};

/// Sparkles, as points on the pictures that carry them.
struct SparkleTable {
    Point thirdOnEarringThumbnails{119.93, 59.55};
    PointPerItem onHeadpieceThumbnails;
    std::vector<Point> onEarrings;
    /// By item. The sparkles start at the first item's points, and an item without points leaves them where they are.
    std::vector<std::vector<Point>> onNecklace;
    std::vector<std::vector<Point>> onHeadpiece;
    bool subdued = true;  ///< The first sparkle on the earrings and both on the necklace never show.
};

struct GirlTable {
    const char* word;  ///< Starts her pictures' names.
    PortraitTable portrait;
    PointPerItem hairThumbnails;
    Rules rules{};
    SparkleTable sparkles;
};

}  // namespace mq::makeup
