#pragma once
// Queries on the current runtime's physics world, and its gravity. Results
// point at live colliders; use them at once (a later destroy may remove them).
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class SceneObject;

/// One collider crossed by a ray.
struct RaycastHit2D {
  Collider2D* collider = nullptr;
  /// Where the ray enters the collider (the origin for a collider that holds it).
  Vec2 point;
  /// Surface normal at the point (the reversed ray direction inside a collider).
  Vec2 normal;
  /// Distance from the origin along the ray (0 inside a collider).
  float distance = 0;
  /// distance / the ray's length (0 for a ray of unlimited length).
  float fraction = 0;
  /// The collider's body, nullptr for a static collider without one.
  [[nodiscard]] Rigidbody2D* rigidbody() const;
  /// The object that carries the collider.
  [[nodiscard]] SceneObject& object() const;
};

class Physics2D {
 public:
  static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

  /// Every collider along the ray, nearest first; colliders that hold the
  /// origin come first at distance 0. A zero direction finds nothing.
  [[nodiscard]] static std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction,
                                                            float distance = kUnlimited);
  /// The nearest hit (the first of RaycastAll), if any.
  [[nodiscard]] static std::optional<RaycastHit2D> Raycast(Vec2 origin, Vec2 direction,
                                                           float distance = kUnlimited);
  /// Every collider that overlaps the circle.
  [[nodiscard]] static std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius);
  /// A collider that holds the point, nullptr when none does.
  [[nodiscard]] static Collider2D* OverlapPoint(Vec2 point);
  /// Every collider that holds the point.
  [[nodiscard]] static std::vector<Collider2D*> OverlapPointAll(Vec2 point);
  /// World gravity in units per second squared; (0, -9.81) by default.
  [[nodiscard]] static Vec2 gravity();
  static void SetGravity(Vec2 gravity);
  /// Whether queries report trigger colliders (they do by default).
  [[nodiscard]] static bool queriesHitTriggers();
  static void SetQueriesHitTriggers(bool hit);
};

}  // namespace engine
