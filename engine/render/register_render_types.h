#pragma once
// Registers the drawing components, their fields and enumerations, and the
// picture and material loaders. Safe to call more than once.

namespace engine {

/// Called once at start-up (before content loads) by the application and tests.
void RegisterRenderTypes();

}  // namespace engine
