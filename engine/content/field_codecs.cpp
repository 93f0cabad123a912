/*
 * Checks JSON numbers, colours and event calls before they reach a field, and copies call lists
 * along with their objects. An event list loads in two steps: LoadEventList validates each entry
 * and stores its names and plain arguments, then leaves object paths to callbacks passed to
 * DeferReference. Those callbacks hold references to the calls and the context, so both must stay
 * in place until they have run. CopyEventList redirects the finished references through a
 * CopyContext.
 */
#include "engine/content/field_codecs.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/content/registry.h"
#include "engine/core/log.h"

namespace engine {

bool FitsFloat(const nlohmann::json& j) {
  // Compared as a double: turning a double beyond float range into a float
  // is itself undefined.
  if (!j.is_number()) return false;
  const double v = j.get<double>();
  return std::isfinite(v) && std::fabs(v) <= std::numeric_limits<float>::max();
}

bool ReadNumbers(const nlohmann::json& j, float* out, std::size_t minCount, std::size_t maxCount) {
  if (!j.is_array() || j.size() < minCount || j.size() > maxCount) return false;
  // Every element is checked before the first is written, so a failure leaves out unchanged. A
  // shorter list leaves the remaining slots as the caller set them.
  for (std::size_t i = 0; i < j.size(); ++i)
    if (!FitsFloat(j[i])) return false;
  for (std::size_t i = 0; i < j.size(); ++i) out[i] = j[i].get<float>();
  return true;
}

bool ParseHexColor(std::string_view text, Color& out) {
  if (text.empty() || text[0] != '#') return false;
  text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8 && text.size() != 3 && text.size() != 4) return false;
  bool shortForm = text.size() <= 4;
  std::size_t digits = shortForm ? 1 : 2;
  // Starts at 1 so that a colour without alpha digits is opaque.
  float parts[4] = {1, 1, 1, 1};
  for (std::size_t i = 0; i * digits < text.size(); ++i) {
    unsigned value = 0;
    std::string_view piece = text.substr(i * digits, digits);
    auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value, 16);
    // Parsing stops at the first non-hex character, so "1g" yields 1 without an error; only the
    // end check catches it.
    if (error != std::errc() || end != piece.data() + piece.size()) return false;
    // Times 17 doubles a single digit: 8 becomes 136, which is 0x88, so #F80 equals #FF8800.
    parts[i] =
        shortForm ? static_cast<float>(value * 17) / 255.0f : static_cast<float>(value) / 255.0f;
  }
  out = {parts[0], parts[1], parts[2], parts[3]};
  return true;
}

bool ParseColor(const nlohmann::json& j, Color& out) {
  if (j.is_string()) return ParseHexColor(j.get<std::string>(), out);
  // Alpha starts at 1, not at out.a, so three numbers give an opaque colour whatever the field
  // held before.
  float v[4] = {out.r, out.g, out.b, 1.0f};
  if (!ReadNumbers(j, v, 3, 4)) return false;
  out = {v[0], v[1], v[2], v[3]};
  return true;
}

namespace {

// Looks for the exact registered type first, then settles for the first component whose type has
// the operation. A call naming one type can thus reach a component registered under another.
// Released and unregistered components are passed over.
Component* FindComponentByTypeName(SceneObject& object, const std::string& typeName,
                                   const std::string& operation) {
  const Registry& registry = Registry::Instance();
  for (const auto& c : object.components()) {
    if (c->released()) continue;
    const TypeInfo<Component>* info = registry.FindComponent(DynamicType(*c));
    if (info && info->name == typeName) return c.get();
  }
  for (const auto& c : object.components()) {
    if (c->released()) continue;
    const TypeInfo<Component>* info = registry.FindComponent(DynamicType(*c));
    if (info && info->FindOperation(operation)) return c.get();
  }
  return nullptr;
}

bool LoadArgument(const nlohmann::json& j, OperationInfo::Argument kind, PersistentCall& call,
                  LoadContext& c) {
  using Kind = OperationInfo::Argument;
  // Returning true accepts the value; a break means the wrong JSON type and leads to the shared
  // error below.
  switch (kind) {
    case Kind::None:
      return true;
    case Kind::Bool:
      if (!j.is_boolean()) break;
      call.argument = j.get<bool>();
      return true;
    case Kind::Int:
      if (!FitsInteger<int>(j)) break;
      call.argument = j.get<int>();
      return true;
    case Kind::Float:
      if (!FitsFloat(j)) break;
      call.argument = j.get<float>();
      return true;
    case Kind::Text:
      if (!j.is_string()) break;
      call.argument = j.get<std::string>();
      return true;
    case Kind::Object:
      // Null is a valid choice of no object, stored at once because there is no path to resolve.
      if (j.is_null()) {
        call.argument = Ref<SceneObject>();
        return true;
      }
      if (!j.is_string()) break;
      return true;  // resolved by the caller once the tree exists
  }
  // Indexed by kind, so the order must match the values of Argument.
  static const char* names[] = {"nothing",  "true or false", "a whole number",
                                "a number", "a text",        "an object path"};
  c.Error(std::string("expected ") + names[static_cast<int>(kind)] + " as the argument");
  return false;
}

}  // namespace

void LoadEventList(const nlohmann::json& j, EventList& out, LoadContext& c) {
  // Cleared before any check, so null or malformed content leaves no persistent calls behind.
  out.persistentCalls().clear();
  if (j.is_null()) return;
  if (!j.is_array()) return c.Error("expected a list of calls");
  // Sized first so the deferred resolutions can hold on to each call.
  out.persistentCalls().resize(j.size());
  for (std::size_t i = 0; i < j.size(); ++i) {
    LoadContext::Scope at(c, std::to_string(i));
    const nlohmann::json& entry = j[i];
    PersistentCall& call = out.persistentCalls()[i];
    // Each contains test must precede its lookup, because indexing a const JSON object needs the
    // key to exist.
    if (!entry.is_object() || !entry.contains("target") || !entry["target"].is_string() ||
        !entry.contains("call") || !entry["call"].is_string()) {
      c.Error(
          "expected {\"target\": path, \"component\": type, \"call\": operation, \"arg\": value}");
      // The slot stays in the list without a target, so later entries keep their positions.
      continue;
    }
    call.operation = entry["call"].get<std::string>();
    OperationInfo::Argument kind = OperationInfo::Argument::None;
    if (entry.contains("component")) {
      if (!entry["component"].is_string()) {
        c.Error("expected the component type name as a text");
        continue;
      }
      call.typeName = entry["component"].get<std::string>();
      const TypeInfo<Component>* info = Registry::Instance().FindComponent(call.typeName);
      const OperationInfo* op = info ? info->FindOperation(call.operation) : nullptr;
      if (!op) {
        c.Error("expected an operation of " + call.typeName + ", got '" + call.operation + "'");
        continue;
      }
      // The registered operation decides which JSON type "arg" must have.
      kind = op->argument;
    } else if (call.operation == "SetActive") {
      // SetActive is the one call accepted without a component; typeName stays empty, which tells
      // the callback below to bind the object alone.
      kind = OperationInfo::Argument::Bool;
    } else {
      c.Error("expected \"component\", or the object operation SetActive, got '" + call.operation +
              "'");
      continue;
    }
    // A missing argument reads as null: no object for an object operation, an error for the other
    // kinds that take one.
    const nlohmann::json arg = entry.contains("arg") ? entry["arg"] : nlohmann::json();
    if (kind != OperationInfo::Argument::None) {
      LoadContext::Scope argAt(c, "arg");
      if (!LoadArgument(arg, kind, call, c)) continue;
      if (kind == OperationInfo::Argument::Object && arg.is_string())
        c.DeferReference(arg.get<std::string>(),
                         [&call](SceneObject* o) { call.argument = Ref<SceneObject>(o); });
    }
    // Saved now because this entry's scope has ended by the time the callback runs; an error there
    // reopens it from this text.
    std::string pointer = c.Pointer();
    c.DeferReference(entry["target"].get<std::string>(), [&call, &c, pointer](SceneObject* o) {
      if (call.typeName.empty()) {
        call.targetObject = o;
        return;
      }
      Component* target = FindComponentByTypeName(*o, call.typeName, call.operation);
      if (!target) {
        LoadContext::Scope where(c, pointer.substr(1));
        c.Error("expected a " + call.typeName + " on '" + o->Path() + "'");
        return;
      }
      call.target = target;
      call.targetObject = o;
    });
  }
}

// Only persistent calls are carried over; listeners added by code stay with the source, and those
// of the copy are untouched.
void CopyEventList(const EventList& source, EventList& copy, const CopyContext& context) {
  copy.persistentCalls().clear();
  for (const PersistentCall& call : source.persistentCalls()) {
    PersistentCall c = call;
    // Targets inside the copied tree switch to their copies, while those outside it stay shared
    // with the source.
    c.target = context.Remap(call.target);
    c.targetObject = context.Remap(call.targetObject);
    // The argument needs redirecting only when it holds an object; get_if returns null for the
    // other kinds.
    if (auto* object = std::get_if<Ref<SceneObject>>(&c.argument)) *object = context.Remap(*object);
    copy.AddPersistentCall(std::move(c));
  }
}

}  // namespace engine
