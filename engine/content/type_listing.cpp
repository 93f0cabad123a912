/*
 * Turns the registry into one JSON object with three sections keyed by registered name. Components
 * and records share ListOne, while enums are reduced to arrays of value names without their
 * numbers.
 */
#include "engine/content/type_listing.h"

#include "engine/content/registry.h"

namespace engine {
namespace {

const char* ArgumentName(OperationInfo::Argument argument) {
  switch (argument) {
    case OperationInfo::Argument::None:
      return "none";
    case OperationInfo::Argument::Bool:
      return "bool";
    case OperationInfo::Argument::Int:
      return "int";
    case OperationInfo::Argument::Float:
      return "float";
    case OperationInfo::Argument::Text:
      return "text";
    case OperationInfo::Argument::Object:
      return "object";
  }
  // Reached only by a value outside the enumerators. Leaving out a default case lets compilers
  // warn when a new kind is not handled.
  return "none";
}

template <class Base>
nlohmann::json ListOne(const TypeInfo<Base>& info) {
  nlohmann::json fields = nlohmann::json::array();
  for (const auto& field : info.fields) fields.push_back(field.name);
  nlohmann::json operations = nlohmann::json::array();
  // The nested braces form an object, because each inner pair starts with a string.
  for (const auto& op : info.operations)
    operations.push_back({{"name", op.name}, {"argument", ArgumentName(op.argument)}});
  nlohmann::json out = {{"fields", std::move(fields)},
                        {"operations", std::move(operations)},
                        {"abstract", !info.make}};
  // The key is left out for a type with no base, so readers must treat it as optional.
  if (!info.base.empty()) out["base"] = info.base;
  return out;
}

}  // namespace

nlohmann::json ListTypes(const Registry& registry) {
  // Creating the sections up front makes an empty registry give {} for each instead of leaving it
  // out.
  nlohmann::json out = {{"components", nlohmann::json::object()},
                        {"records", nlohmann::json::object()},
                        {"enums", nlohmann::json::object()}};
  for (const auto& [name, info] : registry.Components()) out["components"][name] = ListOne(info);
  for (const auto& [name, info] : registry.Records()) out["records"][name] = ListOne(info);
  // The map's own key is not used for output; tables sharing a name would overwrite one another.
  for (const auto& [type, table] : registry.Enums()) {
    nlohmann::json values = nlohmann::json::array();
    for (const auto& [valueName, value] : table.values) values.push_back(valueName);
    out["enums"][table.name] = std::move(values);
  }
  return out;
}

}  // namespace engine
