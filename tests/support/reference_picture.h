#pragma once

#include <string>

#include "platform/core/geometry.h"

namespace mq::test {

/// How the screen, within the box of the canvas, differs from the reference picture of this name; empty if it looks
/// as it did. The references are small: a square of 4 × 4 pixels of the screen becomes one, and a little difference
/// of colour does not count, so that the rounding and the antialiasing of the pictures and of the graphics driver pass,
/// while a thing that is drawn in another place does not, however small; nor does a drawing that moves as a whole by a
/// pixel or more. A difference saves the picture of now beside the screenshots.
///
/// `MARQUELLE_UPDATE_REFERENCES=1 ./check -R <tests>` makes the references of those tests again, in tests/references.
std::string differenceFromReference(const std::string& name, Rect box);

}  // namespace mq::test
