#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/render/coverage.h"

/// Readies pictures for the drawing surface: decoded, trimmed to what shows and premultiplied. Workers that live as
/// long as the process do it ahead of time, so that a new scene's pictures are ready by the time it is first drawn.
namespace mq::decoding {

/// Gives the pixels, or nothing and why in `failure`.
using Source = std::function<std::optional<Pixels>(std::string& failure)>;

/// A picture's pixels, ready to be written to a sheet.
struct Prepared {
    Coverage coverage;
    /// The covered box with its edges repeated once all round, premultiplied; empty if nothing shows.
    Pixels cut;
};

/// Nothing if the source gives nothing, and then `failure` says why. Touches nothing shared, so it may run on any
/// thread. `sized` hears the size of the cut as soon as it is known, before the cut is made.
std::optional<Prepared> prepare(const Source& source, std::string& failure,
                                const std::function<void(Size)>& sized = {});

/// A picture that the workers are readying.
class Job;
enum class Progress { Waiting, Ready, Failed };

/// How soon a picture is wanted. Among pictures wanted as soon, the largest is begun first, since it takes longest.
struct Urgency {
    bool soon = false;  ///< Drawn now or in a few frames, rather than in the next scene.
    double pixels = 0;  ///< That the source reads.
};

/// Hands a copy of the source to the workers. A job that nobody holds any longer is skipped.
std::shared_ptr<Job> start(Source source, Urgency urgency);
Progress progressOf(const Job& job);
/// The size of its cut, once the workers know it, which is before they have made the cut; nothing until then, or if
/// they failed.
std::optional<Size> cutSizeOf(const Job& job);
/// The result: waits for it, or prepares it on this thread if no worker has begun it yet.
std::optional<Prepared> take(Job& job, std::string& failure);

/// Has a worker give the system back what the memory allocator holds unused, where the C library can, once no picture
/// is being readied, here or by them, since the allocator's locks are held meanwhile. Without workers it is done at
/// once.
void giveBackFreeMemory();
/// Whether memory is yet to be given back, or being given back.
bool givingBackFreeMemory();

}  // namespace mq::decoding
