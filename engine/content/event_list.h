#pragma once
// An editor-bound event list: persistent calls wired in content (a target
// component, an operation and an optional fixed argument) and listeners added
// by code. Invoking runs them in order; a call whose target is gone is skipped.
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

namespace engine {

/// The fixed argument of a persistent call.
using CallArgument = std::variant<std::monostate, bool, int, float, std::string, Ref<SceneObject>>;

struct PersistentCall {
  Ref<SceneObject> targetObject;  ///< The object, for object operations (no component).
  Ref<Component> target;          ///< The component, for component operations.
  std::string typeName;           ///< Registered type of the target; empty for object operations.
  std::string operation;
  CallArgument argument;
};

class EventList {
 public:
  using Listener = std::function<void()>;
  using ListenerId = uint64_t;

  /// Runs every persistent call, then every listener, each in the order added.
  void Invoke() const;
  /// Adds a code listener; the id removes it again.
  ListenerId AddListener(Listener listener);
  void RemoveListener(ListenerId id);
  void RemoveAllListeners() { listeners_.clear(); }
  void AddPersistentCall(PersistentCall call) { calls_.push_back(std::move(call)); }
  [[nodiscard]] const std::vector<PersistentCall>& persistentCalls() const { return calls_; }
  std::vector<PersistentCall>& persistentCalls() { return calls_; }
  [[nodiscard]] std::size_t listenerCount() const { return listeners_.size(); }
  [[nodiscard]] bool empty() const { return calls_.empty() && listeners_.empty(); }

 private:
  std::vector<PersistentCall> calls_;
  std::vector<std::pair<ListenerId, Listener>> listeners_;
  ListenerId lastId_ = 0;
};

}  // namespace engine
