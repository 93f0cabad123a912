#pragma once
// Registers the animation types content uses: the StateAnimator component
// (fields states, defaultState, speed, unscaledTime; operation Play), the
// RigPlayer component with the rig resource loader (".rig.json"), and
// the Ease enumeration by its lower-camel-case names.

namespace engine {

/// Safe to call more than once.
void RegisterAnimTypes();

}  // namespace engine
