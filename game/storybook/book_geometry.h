#pragma once
// The page-curl geometry in book space: the panel's local 2D space with the
// spine on x = 0 and the bottom edge on y = -H/2 (a panel pivoted at its
// centre). Plain functions so the numbers can be checked without a scene.
#include "engine/core/math.h"

namespace Storybook::BookGeometry {

// The fixed points of a book of width W and height H.
struct CriticalPoints {
  engine::Vec3 sb;    // spine bottom
  engine::Vec3 st;    // spine top
  engine::Vec3 ebr;   // bottom right corner of the book
  engine::Vec3 ebl;   // bottom left corner of the book
  float radius1 = 0;  // the page width: how far the corner may go from sb
  float radius2 = 0;  // the page diagonal: how far the corner may go from st
};

[[nodiscard]] CriticalPoints CalcCurlCriticalPoints(float width, float height);

// Where the dragged corner goes for a follow point: no farther than the page
// width from the spine bottom, nor than the page diagonal from the spine top,
// so the leaf never tears away from the spine.
[[nodiscard]] engine::Vec3 Calc_C_Position(engine::Vec3 followLocation, const CriticalPoints& p);

// The fold: the perpendicular bisector of the corner's path from its resting
// place bookCorner to c. t1 gets the point where it meets the bottom edge
// (never past the spine); the result is the fold's direction from the
// midpoint down to t1, in degrees.
[[nodiscard]] float CalcClipAngle(engine::Vec3 c, engine::Vec3 bookCorner, engine::Vec3 sb,
                                  engine::Vec3& t1);

// Keeps the fold's x on the corner's side of the spine.
[[nodiscard]] float normalizeT1X(float t1, engine::Vec3 corner, engine::Vec3 sb);

}  // namespace Storybook::BookGeometry
