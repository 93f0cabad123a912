/*
 * Computes a page-curl without keeping state: the page size gives the spine ends, corners and two
 * reach limits, the dragged corner is held within those limits, and the fold line follows from
 * where it ends up.
 */
#include "game/storybook/book_geometry.h"

#include <cmath>

namespace Storybook::BookGeometry {
namespace {

constexpr float kDegreesPerRadian = 57.29578f;

float Distance2D(engine::Vec3 a, engine::Vec3 b) {
  return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
}

}  // namespace

CriticalPoints CalcCurlCriticalPoints(float width, float height) {
  CriticalPoints p;
  p.sb = {0, -height / 2, 0};
  p.ebr = {width / 2, -height / 2, 0};
  p.ebl = {-width / 2, -height / 2, 0};
  p.st = {0, height / 2, 0};
  // Page width and page diagonal: paper cannot stretch, so these bound the corner's distance from
  // the spine's bottom and top.
  p.radius1 = Distance2D(p.sb, p.ebr);
  float pageWidth = width / 2;
  p.radius2 = std::sqrt(pageWidth * pageWidth + height * height);
  return p;
}

engine::Vec3 Calc_C_Position(engine::Vec3 followLocation, const CriticalPoints& p) {
  engine::Vec3 c;
  float d1 = Distance2D(followLocation, p.sb);
  float a1 = std::atan2(followLocation.y - p.sb.y, followLocation.x - p.sb.x);
  if (d1 < p.radius1)
    c = followLocation;
  else
    c = {p.sb.x + p.radius1 * std::cos(a1), p.sb.y + p.radius1 * std::sin(a1), p.sb.z};
  // Measures the already limited c, not the raw follow point.
  float d2 = Distance2D(c, p.st);
  float a2 = std::atan2(c.y - p.st.y, c.x - p.st.x);
  if (d2 > p.radius2)
    c = {p.st.x + p.radius2 * std::cos(a2), p.st.y + p.radius2 * std::sin(a2), p.st.z};
  return c;
}

float CalcClipAngle(engine::Vec3 c, engine::Vec3 bookCorner, engine::Vec3 sb, engine::Vec3& t1) {
  engine::Vec3 m{(c.x + bookCorner.x) / 2, (c.y + bookCorner.y) / 2, 0};
  float beta = std::atan2(bookCorner.y - m.y, bookCorner.x - m.x);
  // The fold is the perpendicular bisector of c and bookCorner, met with the bottom edge: c (2,-1)
  // and corner (4,-3) give m (3,-2) and x1 = 2.
  float x1 = m.x - (bookCorner.y - m.y) * std::tan(beta);
  x1 = normalizeT1X(x1, bookCorner, sb);
  t1 = {x1, sb.y, 0};
  return std::atan2(sb.y - m.y, x1 - m.x) * kDegreesPerRadian;
}

float normalizeT1X(float t1, engine::Vec3 corner, engine::Vec3 sb) {
  // The fold may not cross the spine into the other page.
  if (sb.x > corner.x && t1 > sb.x) return sb.x;
  if (sb.x < corner.x && t1 < sb.x) return sb.x;
  return t1;
}

}  // namespace Storybook::BookGeometry
