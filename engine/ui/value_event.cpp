/*
 * Runs the event calls set in content and reads them from JSON. Loading notes for each entry
 * whether it passes on the event's value or a fixed argument; invoking finds the operation by name
 * in the Registry and hands it the argument it is given.
 */
#include "engine/ui/value_event.h"

#include "engine/core/log.h"

namespace engine {

void InvokePersistentCall(const PersistentCall& call, const CallArgument& argument) {
  if (call.typeName.empty()) {
    if (SceneObject* o = call.targetObject.Get(); o && call.operation == "SetActive") {
      // An argument that is not a bool gives null here, and the object is then switched off.
      const bool* value = std::get_if<bool>(&argument);
      o->SetActive(value && *value);
    }
    return;
  }
  Component* target = call.target.Get();
  if (!target) return;
  // The lookup goes by the object's run-time class, not by the type name stored in the call.
  const TypeInfo<Component>* info = Registry::Instance().FindComponent(typeid(*target));
  const OperationInfo* op = info ? info->FindOperation(call.operation) : nullptr;
  if (!op) {
    Log::Error("Event call to unknown operation " + call.typeName + "." + call.operation, target);
    return;
  }
  op->invoke(*target, argument);
}

void LoadValueEventCalls(const nlohmann::json& json, OperationInfo::Argument kind, EventList& calls,
                         std::vector<bool>& dynamic, LoadContext& context) {
  dynamic.clear();
  if (!json.is_array()) {
    // The event list's own reader reports the malformed shape.
    LoadEventList(json, calls, context);
    return;
  }
  // A call that receives the event's value has no fixed argument in content;
  // a placeholder of the right kind lets the event list's reader check the
  // rest of the entry as usual.
  nlohmann::json entries = json;
  // One flag per entry, at the entry's index; false means a fixed argument.
  dynamic.assign(entries.size(), false);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    nlohmann::json& entry = entries[i];
    if (!entry.is_object() || !entry.contains("component") || !entry["component"].is_string() ||
        !entry.contains("call") || !entry["call"].is_string())
      continue;
    const TypeInfo<Component>* info =
        Registry::Instance().FindComponent(entry["component"].get<std::string>());
    const OperationInfo* op =
        info ? info->FindOperation(entry["call"].get<std::string>()) : nullptr;
    if (!op || op->argument == OperationInfo::Argument::None) continue;
    bool marked =
        entry.contains("dynamic") && entry["dynamic"].is_boolean() && entry["dynamic"].get<bool>();
    // An entry with neither key counts as passing the value on; "dynamic": false, or an "arg"
    // alone, keeps it fixed.
    bool implicit = !entry.contains("arg") && !entry.contains("dynamic");
    // The kinds must match: a float event that calls SetInteractable, which takes a bool, stays
    // fixed.
    if (!(marked || implicit) || op->argument != kind) continue;
    dynamic[i] = true;
    switch (kind) {
      case OperationInfo::Argument::Bool:
        entry["arg"] = false;
        break;
      case OperationInfo::Argument::Int:
        entry["arg"] = 0;
        break;
      case OperationInfo::Argument::Float:
        entry["arg"] = 0.0;
        break;
      default:
        entry["arg"] = "";
        break;
    }
  }
  LoadEventList(entries, calls, context);
}

}  // namespace engine
