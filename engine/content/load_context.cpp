/*
 * Builds load messages from the file name and current JSON path, and holds object references back
 * until ResolveReferences runs them against the finished tree.
 */
#include "engine/content/load_context.h"

#include "engine/core/log.h"

namespace engine {

std::string LoadContext::Pointer() const {
  std::string out;
  for (const std::string& step : pointer_) out += "/" + step;
  return out.empty() ? "/" : out;
}

void LoadContext::Error(const std::string& whatWasExpected) {
  std::string message = file_ + ": at " + Pointer() + ": " + whatWasExpected;
  Log::Error(message);
  errors_.push_back(std::move(message));
}

void LoadContext::Warning(const std::string& whatWasExpected) const {
  Log::Warning(file_ + ": at " + Pointer() + ": " + whatWasExpected);
}

void LoadContext::DeferReference(std::string path, std::function<void(SceneObject*)> apply) {
  if (resolvers_.empty()) {
    Error("an object reference where no object tree is being built");
    return;
  }
  // Path and resolver are stored by value now, because the scopes and resolver stack may have been
  // popped by the time this runs.
  deferred_.push_back({std::move(path), Pointer(), resolvers_.back(), std::move(apply)});
}

void LoadContext::ResolveReferences() {
  std::vector<Deferred> pending;
  // Swapping first keeps the loop valid if apply defers another reference; that one waits for the
  // next call.
  pending.swap(deferred_);
  for (Deferred& d : pending) {
    SceneObject* target = d.resolver(d.path);
    if (!target) {
      // Error() would report the current position, not the saved one.
      std::string message = file_ + ": at " + d.pointer +
                            ": expected a path to an existing object, got '" + d.path + "'";
      Log::Error(message);
      errors_.push_back(std::move(message));
      continue;
    }
    d.apply(target);
  }
}

}  // namespace engine
