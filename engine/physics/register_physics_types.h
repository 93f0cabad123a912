#pragma once
// Registers the physics components (Rigidbody2D, BoxCollider2D,
// CircleCollider2D) and their fields so content can use them.

namespace engine {

/// Safe to call more than once.
void RegisterPhysicsTypes();

}  // namespace engine
