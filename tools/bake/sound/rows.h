#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/job.h"
#include "sound/clip.h"

// What the three kinds of sound rows share.
namespace bake::sound {

/// A kind whose rows each make one MP3 file, under one name or several.
Kind soundKind(std::string name, std::function<Clip(const Row&)> render);

/// A field that must be above 0.
double positive(const Row& row, std::string_view key);
double positive(const Row& row, std::string_view key, double fallback);

}  // namespace bake::sound
