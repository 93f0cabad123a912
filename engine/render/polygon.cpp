/*
 * Cuts one convex polygon by another, measures signed area and tests points. Both ClipPolygon
 * overloads run the Clip template, which touches a vertex only through the Mix and PositionOf
 * overloads, so textured and plain corners are cut alike. The sign of PolygonArea tells Clip and
 * PointInConvexPolygon which side of an edge is inside, so either winding works.
 */
#include "engine/render/polygon.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Positive when p lies left of the line from a to b, zero on it. For a (0,0), b (2,0), p (0,1) it
// gives 2.
float Cross(Vec2 a, Vec2 b, Vec2 p) {
  return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

Vertex Mix(const Vertex& a, const Vertex& b, float t) {
  return {a.position + (b.position - a.position) * t, a.uv + (b.uv - a.uv) * t};
}
Vec2 Mix(Vec2 a, Vec2 b, float t) {
  return a + (b - a) * t;
}
Vec2 PositionOf(const Vertex& v) {
  return v.position;
}
Vec2 PositionOf(Vec2 v) {
  return v;
}

// Sutherland-Hodgman against each edge of a convex clip polygon.
template <class V>
std::vector<V> Clip(std::span<const V> subject, std::span<const Vec2> clip) {
  std::vector<V> out(subject.begin(), subject.end());
  if (clip.size() < 3 || out.size() < 3) return {};
  float orientation = PolygonArea(clip) >= 0 ? 1.0f : -1.0f;
  std::vector<V> input;
  for (std::size_t e = 0; e < clip.size() && !out.empty(); ++e) {
    Vec2 a = clip[e];
    Vec2 b = clip[(e + 1) % clip.size()];
    if (a == b) continue;
    input.swap(out);
    out.clear();
    for (std::size_t i = 0; i < input.size(); ++i) {
      const V& cur = input[i];
      const V& next = input[(i + 1) % input.size()];
      float dc = Cross(a, b, PositionOf(cur)) * orientation;
      float dn = Cross(a, b, PositionOf(next)) * orientation;
      if (dc >= 0) out.push_back(cur);
      if ((dc >= 0) != (dn >= 0)) {
        // The signs differ here, so the divisor cannot be zero: dc 3 and dn -1 give t 0.75.
        float t = dc / (dc - dn);
        out.push_back(Mix(cur, next, t));
      }
    }
  }
  // Vertices on a clip edge come out twice; drop the repeats.
  std::vector<V> unique;
  unique.reserve(out.size());
  for (const V& v : out)
    if (unique.empty() || (PositionOf(v) - PositionOf(unique.back())).Length() > 1e-4f)
      unique.push_back(v);
  // The outline is closed, so its last corner may also repeat the first, which the loop above
  // never compares.
  while (unique.size() > 1 &&
         (PositionOf(unique.front()) - PositionOf(unique.back())).Length() <= 1e-4f)
    unique.pop_back();
  if (unique.size() < 3) unique.clear();
  return unique;
}

}  // namespace

std::vector<Vertex> ClipPolygon(std::span<const Vertex> subject, std::span<const Vec2> clip) {
  return Clip<Vertex>(subject, clip);
}

std::vector<Vec2> ClipPolygon(std::span<const Vec2> subject, std::span<const Vec2> clip) {
  return Clip<Vec2>(subject, clip);
}

bool PointInConvexPolygon(Vec2 point, std::span<const Vec2> polygon) {
  if (polygon.size() < 3) return false;
  // A polygon shrunk to a point or a line (a panel scaled to nothing) holds
  // nothing; without this every edge would be skipped and every point hit.
  float area = PolygonArea(polygon);
  if (std::fabs(area) < 1e-12f) return false;
  float orientation = area >= 0 ? 1.0f : -1.0f;
  constexpr float kSlack = 1e-4f;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    Vec2 a = polygon[i];
    Vec2 b = polygon[(i + 1) % polygon.size()];
    if (a == b) continue;
    // Cross grows with the edge's length, so the slack does too: an edge 100 long allows 0.01,
    // still 1e-4 of distance.
    float scale = std::max(1.0f, (b - a).Length());
    if (Cross(a, b, point) * orientation < -kSlack * scale) return false;
  }
  return true;
}

float PolygonArea(std::span<const Vec2> polygon) {
  float twice = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    Vec2 a = polygon[i];
    Vec2 b = polygon[(i + 1) % polygon.size()];
    // Shoelace sum: a counter-clockwise unit square adds up to 2, halved to 1.
    twice += a.x * b.y - b.x * a.y;
  }
  return twice * 0.5f;
}

}  // namespace engine
