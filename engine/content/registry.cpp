#include "engine/content/registry.h"

namespace engine {

Registry& Registry::Instance() {
  static Registry registry;
  return registry;
}

TypeInfo<Component>& Registry::AddComponentType(std::string name, std::type_index type) {
  TypeInfo<engine::Component>& info = components_[name];
  info = {};
  info.name = name;
  info.type = type;
  componentNames_[type] = std::move(name);
  return info;
}

TypeInfo<Record>& Registry::AddRecordType(std::string name, std::type_index type) {
  TypeInfo<engine::Record>& info = records_[name];
  info = {};
  info.name = name;
  info.type = type;
  recordNames_[type] = std::move(name);
  return info;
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

const EnumTable* FindEnumTable(std::type_index type) {
  return Registry::Instance().FindEnum(type);
}

}  // namespace engine
