#pragma once
// Registers the interface widgets, their designer-set fields, operations and
// enumerations (and the drawing and text types they build on). Safe to call
// more than once.

namespace engine {

/// Called once at start-up (before content loads) by the application and tests.
void RegisterUiTypes();

}  // namespace engine
