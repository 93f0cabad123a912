/*
 * Forwards a component's switching and routine calls to the current Runtime, naming itself as the
 * host. SetEnabled stores the flag first, then calls the runtime only if the effective state has
 * to change.
 */
#include "engine/core/component.h"

#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_name.h"

namespace engine {

Transform& Component::transform() const {
  return owner_->transform();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Before creation, only the flag changes.
  if (!owner_ || !created_ || destroying_ || released()) return;
  Runtime& rt = Runtime::Current();
  // Checking switchedOn_ keeps the callbacks paired: disabling a component on an inactive object
  // runs no second switch-off.
  if (enabled && owner_->activeInHierarchy() && !switchedOn_) rt.SwitchOn(*this);
  if (!enabled && switchedOn_) rt.SwitchOff(*this);
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && owner_ && owner_->activeInHierarchy();
}

std::string Component::TypeName() const {
  // Dereferencing a polymorphic object makes typeid give the derived class, not Component.
  return TypeNames::Of(typeid(*this));
}

RoutineHandle Component::StartRoutine(Routine routine, std::string name) {
  return Runtime::Current().routines().Start(*this, std::move(routine), std::move(name));
}

void Component::StopRoutine(RoutineHandle handle) {
  Runtime::Current().routines().Stop(handle, this);
}

void Component::StopRoutine(std::string_view name) {
  Runtime::Current().routines().StopNamed(*this, name);
}

void Component::StopAllRoutines() {
  Runtime::Current().routines().StopAllOf(*this);
}

}  // namespace engine
