/*
 * Hands out the sound kinds without exposing how they are rendered.
 */
#pragma once

#include "core/job.h"

namespace bake {

Kind voiceKind();
Kind effectKind();
Kind musicKind();

}  // namespace bake
