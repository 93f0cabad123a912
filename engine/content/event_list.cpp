/*
 * Runs the calls wired in content and then the code listeners, working on copies of both lists. A
 * call with no type name acts on the object itself; otherwise the operation is looked up by the
 * target's actual type at the time of the call.
 */
#include "engine/content/event_list.h"

#include "engine/content/registry.h"
#include "engine/core/log.h"

namespace engine {

void EventList::Invoke() const {
  // Copies: a call may change this list (or destroy its owner).
  std::vector<PersistentCall> calls = calls_;
  // A listener removed during this run is still called, and one added during it waits for the
  // next.
  std::vector<std::pair<ListenerId, Listener>> listeners = listeners_;
  for (const PersistentCall& call : calls) {
    if (call.typeName.empty()) {
      if (SceneObject* o = call.targetObject.Get(); o && call.operation == "SetActive") {
        const bool* value = std::get_if<bool>(&call.argument);
        // An argument that holds no bool counts as false and deactivates the object.
        o->SetActive(value && *value);
      }
      continue;
    }
    Component* target = call.target.Get();
    if (!target) continue;
    const TypeInfo<Component>* info = Registry::Instance().FindComponent(typeid(*target));
    const OperationInfo* op = info ? info->FindOperation(call.operation) : nullptr;
    if (!op) {
      Log::Error("Event call to unknown operation " + call.typeName + "." + call.operation, target);
      continue;
    }
    op->invoke(*target, call.argument);
  }
  for (const auto& [id, listener] : listeners)
    if (listener) listener();
}

EventList::ListenerId EventList::AddListener(Listener listener) {
  // Ids start at 1 and are not reused after removal, so an old id cannot remove a newer listener.
  ListenerId id = ++lastId_;
  listeners_.emplace_back(id, std::move(listener));
  return id;
}

void EventList::RemoveListener(ListenerId id) {
  std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace engine
