/*
 * Keeps the reflected component and record types, findable by name or by C++ type. Each kind uses
 * two maps, name to entry and type to name, so a lookup by type goes through both. Admit checks a
 * new type against the two maps and Store writes them together, which keeps them in step.
 * Enumeration tables sit in a map of their own, keyed by type.
 */
#include "engine/content/registry.h"

#include "engine/core/log.h"

namespace engine {
namespace {

// Repeated means the same name with the same type again, which Commit accepts; Refused means one
// of them is already paired with something else.
enum class Admission { New, Repeated, Refused };

// Decides whether a type may take a name: a name or a C++ type is given out once.
template <class Info>
Admission Admit(const std::map<std::string, Info, std::less<>>& byName,
                const std::map<std::type_index, std::string>& byType, const std::string& name,
                std::type_index type, const char* kind) {
  auto named = byName.find(name);
  if (named != byName.end()) {
    if (named->second.type == type) return Admission::Repeated;
    LogRegistrationError(std::string("Registry: ") + kind + " name '" + name +
                         "' is already registered for " + TypeNames::FullName(named->second.type) +
                         "; refused for " + TypeNames::FullName(type));
    return Admission::Refused;
  }
  // The name is free here, so a hit means the type has another name: once a type is "Door", adding
  // it as "Gate" is refused.
  auto typed = byType.find(type);
  if (typed != byType.end()) {
    LogRegistrationError(std::string("Registry: ") + TypeNames::FullName(type) +
                         " is already registered as '" + typed->second + "'; refused as '" + name +
                         "'");
    return Admission::Refused;
  }
  return Admission::New;
}

template <class Info>
Info* Store(std::map<std::string, Info, std::less<>>& byName,
            std::map<std::type_index, std::string>& byType, Info info) {
  // Copied before info is moved from, as the name is both the key and part of the entry. Map
  // entries stay in place when others are added, so the returned pointer remains valid.
  std::string name = info.name;
  byType[info.type] = name;
  return &(byName[std::move(name)] = std::move(info));
}

}  // namespace

void LogRegistrationError(const std::string& message) {
  Log::Error(message);
}

Registry& Registry::Instance() {
  // Built on first use, so registrations that run during static initialisation find it ready
  // whatever their order.
  static Registry registry;
  return registry;
}

TypeInfo<Component>* Registry::AddComponentType(std::string name, std::type_index type) {
  // A repeated registration gives null too, so a caller must not take null to mean a refusal.
  if (Admit(components_, componentNames_, name, type, "component") != Admission::New)
    return nullptr;
  TypeInfo<engine::Component> info;
  info.name = std::move(name);
  info.type = type;
  return Store(components_, componentNames_, std::move(info));
}

TypeInfo<Record>* Registry::AddRecordType(std::string name, std::type_index type) {
  if (Admit(records_, recordNames_, name, type, "record") != Admission::New) return nullptr;
  TypeInfo<engine::Record> info;
  info.name = std::move(name);
  info.type = type;
  return Store(records_, recordNames_, std::move(info));
}

bool Registry::Commit(TypeInfo<engine::Component> info) {
  Admission admission = Admit(components_, componentNames_, info.name, info.type, "component");
  // A repeat reports success but drops the new info; the first entry stays as it was.
  if (admission == Admission::New) Store(components_, componentNames_, std::move(info));
  return admission != Admission::Refused;
}

bool Registry::Commit(TypeInfo<engine::Record> info) {
  Admission admission = Admit(records_, recordNames_, info.name, info.type, "record");
  if (admission == Admission::New) Store(records_, recordNames_, std::move(info));
  return admission != Admission::Refused;
}

const TypeInfo<Component>* Registry::FindComponent(std::string_view name) const {
  auto it = components_.find(name);
  return it == components_.end() ? nullptr : &it->second;
}

const TypeInfo<Component>* Registry::FindComponent(std::type_index type) const {
  auto it = componentNames_.find(type);
  return it == componentNames_.end() ? nullptr : FindComponent(it->second);
}

const TypeInfo<Record>* Registry::FindRecord(std::string_view name) const {
  auto it = records_.find(name);
  return it == records_.end() ? nullptr : &it->second;
}

const TypeInfo<Record>* Registry::FindRecord(std::type_index type) const {
  auto it = recordNames_.find(type);
  return it == recordNames_.end() ? nullptr : FindRecord(it->second);
}

const EnumTable* Registry::FindEnum(std::type_index type) const {
  auto it = enums_.find(type);
  return it == enums_.end() ? nullptr : &it->second;
}

// Gives the enumeration codec its table; on null the codec still takes whole numbers but reports
// an error for names.
const EnumTable* FindEnumTable(std::type_index type) {
  return Registry::Instance().FindEnum(type);
}

}  // namespace engine
