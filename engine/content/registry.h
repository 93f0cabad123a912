#pragma once
// The component registry: each component and record type registers once with
// its name, a factory, its reflected fields (for loading and copying) and the
// operations event lists may call.
//
// A type describes itself once, next to its class, and each subsystem lists
// its types in one place:
//
//   class Button : public Selectable {            // button.h
//    public:
//     static void Describe(engine::ComponentType<Button>& type);
//   };
//   void Button::Describe(engine::ComponentType<Button>& type) {   // button.cpp
//     type.Name("Button").Inherits<Selectable>()
//         .Field("interactable", &Button::interactable)
//         .Operation("Press", &Button::Press);
//   }
//   void RegisterUiTypes(engine::Registry& reg) { reg.Add<Selectable, Button>(); }
//
// A name already taken by another C++ type, a C++ type already registered
// under another name, or a base that is not registered yet is refused with a
// logged error naming both; the first registration stays. Listing the same
// type under the same name again is a quiet no-op, so a list may run the
// lists it stands on (the interface types register the drawing types).
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/content/copy_context.h"
#include "engine/content/enum_table.h"
#include "engine/content/event_list.h"
#include "engine/content/load_context.h"
#include "engine/content/record.h"
#include "engine/content/type_description.h"
#include "engine/core/component.h"
#include "engine/core/type_name.h"

namespace engine {

template <class Base>
struct FieldInfo {
  std::string name;
  std::function<void(Base&, const nlohmann::json&, LoadContext&)> load;
  std::function<void(const Base& source, Base& copy, const CopyContext&)> copy;
};

struct OperationInfo {
  enum class Argument { None, Bool, Int, Float, Text, Object };
  std::string name;
  Argument argument = Argument::None;
  std::function<void(Component&, const CallArgument&)> invoke;
};

template <class Base>
struct TypeInfo {
  std::string name;
  std::type_index type = typeid(void);
  std::string base;  ///< Registered name of the base whose fields it took over, or empty.
  std::function<std::unique_ptr<Base>()> make;
  std::vector<FieldInfo<Base>> fields;
  std::vector<OperationInfo> operations;

  [[nodiscard]] const FieldInfo<Base>* FindField(std::string_view field) const {
    for (const auto& f : fields)
      if (f.name == field) return &f;
    return nullptr;
  }
  [[nodiscard]] const OperationInfo* FindOperation(std::string_view op) const {
    for (const auto& o : operations)
      if (o.name == op) return &o;
    return nullptr;
  }
};

class Registry {
 public:
  [[nodiscard]] static Registry& Instance();

  template <class T>
  TypeBuilder<T, engine::Component> Component(const std::string& name);
  template <class T>
  TypeBuilder<T, engine::Record> Record(const std::string& name);
  /// Registers each type by its static Describe, in order (a base before the types that
  /// inherit from it). Returns false when any was refused.
  template <class... Ts>
  bool Add();
  template <class E>
  void Enum(const std::string& name, std::vector<std::pair<std::string, E>> values) {
    EnumTable table{name, {}};
    for (auto& [n, v] : values) table.values.emplace_back(n, static_cast<int>(v));
    std::sort(table.values.begin(), table.values.end(),
              [](const auto& a, const auto& b) { return a.second < b.second; });
    enums_[typeid(E)] = std::move(table);
  }

  [[nodiscard]] const TypeInfo<engine::Component>* FindComponent(std::string_view name) const;
  [[nodiscard]] const TypeInfo<engine::Component>* FindComponent(std::type_index type) const;
  [[nodiscard]] const TypeInfo<engine::Record>* FindRecord(std::string_view name) const;
  [[nodiscard]] const TypeInfo<engine::Record>* FindRecord(std::type_index type) const;
  [[nodiscard]] const EnumTable* FindEnum(std::type_index type) const;
  template <class E>
  [[nodiscard]] const EnumTable* FindEnum() const {
    return FindEnum(typeid(E));
  }

  /// Every registered type, sorted by name.
  [[nodiscard]] const std::map<std::string, TypeInfo<engine::Component>, std::less<>>& Components()
      const {
    return components_;
  }
  [[nodiscard]] const std::map<std::string, TypeInfo<engine::Record>, std::less<>>& Records()
      const {
    return records_;
  }
  [[nodiscard]] const std::map<std::type_index, EnumTable>& Enums() const { return enums_; }

  // Used by the builders: the stored entry for a new type, or nullptr (with the
  // reason logged when it was refused) when the name or type is taken.
  TypeInfo<engine::Component>* AddComponentType(std::string name, std::type_index type);
  TypeInfo<engine::Record>* AddRecordType(std::string name, std::type_index type);
  /// Stores a description made apart (by Add); false only when refused (a repeat of the
  /// same type under the same name is kept as it was and counts as done).
  bool Commit(TypeInfo<engine::Component> info);
  bool Commit(TypeInfo<engine::Record> info);

 private:
  template <class T>
  bool AddOne();

  std::map<std::string, TypeInfo<engine::Component>, std::less<>> components_;
  std::map<std::string, TypeInfo<engine::Record>, std::less<>> records_;
  std::map<std::type_index, std::string> componentNames_;
  std::map<std::type_index, std::string> recordNames_;
  std::map<std::type_index, EnumTable> enums_;
};

/// Logs a refused registration (shared by the builders and the registry).
void LogRegistrationError(const std::string& message);

}  // namespace engine

#include "engine/content/field_codecs.h"

namespace engine {

template <class T, class Base>
class TypeBuilder {
 public:
  /// Writes into the given entry; with nullptr (a refused or repeated registration)
  /// every call is ignored.
  explicit TypeBuilder(TypeInfo<Base>* info) : info_(info ? *info : scratch_) {}
  TypeBuilder(const TypeBuilder&) = delete;
  TypeBuilder& operator=(const TypeBuilder&) = delete;

  /// The name content uses for the type (a static Describe starts with it).
  TypeBuilder& Name(const std::string& name) {
    info_.name = name;
    return *this;
  }

  /// A field set from content by name and copied with the object.
  template <class F, class U>
  TypeBuilder& Field(const std::string& name, F U::*member) {
    static_assert(std::is_base_of_v<U, T>);
    info_.fields.push_back(
        {name,
         [member](Base& object, const nlohmann::json& json, LoadContext& context) {
           FieldCodec<F>::Load(json, static_cast<T&>(object).*member, context);
         },
         [member](const Base& source, Base& copy, const CopyContext& context) {
           FieldCodec<F>::Copy(static_cast<const T&>(source).*member, static_cast<T&>(copy).*member,
                               context);
         }});
    return *this;
  }

  /// A whole-number field with its natural range: content beyond it is
  /// clamped into the range, with a message naming the field's path.
  template <class F, class U>
  TypeBuilder& Field(const std::string& name, F U::*member, FieldRange<F> range) {
    Field(name, member);
    auto read = std::move(info_.fields.back().load);
    info_.fields.back().load = [read, member, range](Base& object, const nlohmann::json& json,
                                                     LoadContext& context) {
      read(object, json, context);
      range.Clamp(static_cast<T&>(object).*member, context);
    };
    return *this;
  }

  /// An operation event lists may call, without an argument or with one.
  template <class U>
  TypeBuilder& Operation(const std::string& name, void (U::*fn)()) {
    info_.operations.push_back(
        {name, OperationInfo::Argument::None,
         [fn](engine::Component& c, const CallArgument&) { (static_cast<T&>(c).*fn)(); }});
    return *this;
  }
  template <class U, class A>
  TypeBuilder& Operation(const std::string& name, void (U::*fn)(A)) {
    using Plain = std::remove_cvref_t<A>;
    info_.operations.push_back(
        {name, ArgumentKind<Plain>(), [fn](engine::Component& c, const CallArgument& argument) {
           (static_cast<T&>(c).*fn)(ArgumentAs<Plain>(argument));
         }});
    return *this;
  }

  /// Takes over the fields and operations registered for a base class.
  template <class P>
  TypeBuilder& Inherits() {
    static_assert(std::is_base_of_v<P, T>);
    const TypeInfo<Base>* parent = nullptr;
    if constexpr (std::is_same_v<Base, engine::Component>)
      parent = Registry::Instance().FindComponent(typeid(P));
    else
      parent = Registry::Instance().FindRecord(typeid(P));
    if (!parent) {
      LogRegistrationError("Registry: type '" + info_.name + "' (" +
                           TypeNames::FullName(typeid(T)) + ") inherits from " +
                           TypeNames::FullName(typeid(P)) +
                           ", which is not registered yet; register the base first");
      refused_ = true;
      return *this;
    }
    info_.base = parent->name;
    info_.fields.insert(info_.fields.begin(), parent->fields.begin(), parent->fields.end());
    info_.operations.insert(info_.operations.end(), parent->operations.begin(),
                            parent->operations.end());
    return *this;
  }

  /// True once a base was missing: Add then refuses the whole type.
  [[nodiscard]] bool Refused() const { return refused_; }

 private:
  template <class A>
  static OperationInfo::Argument ArgumentKind() {
    if constexpr (std::is_same_v<A, bool>)
      return OperationInfo::Argument::Bool;
    else if constexpr (std::is_integral_v<A> || std::is_enum_v<A>)
      return OperationInfo::Argument::Int;
    else if constexpr (std::is_floating_point_v<A>)
      return OperationInfo::Argument::Float;
    else if constexpr (std::is_same_v<A, std::string>)
      return OperationInfo::Argument::Text;
    else
      return OperationInfo::Argument::Object;
  }
  template <class A>
  static A ArgumentAs(const CallArgument& argument) {
    if constexpr (std::is_same_v<A, bool>) {
      auto* v = std::get_if<bool>(&argument);
      return v ? *v : false;
    } else if constexpr (std::is_integral_v<A> || std::is_enum_v<A>) {
      auto* v = std::get_if<int>(&argument);
      return static_cast<A>(v ? *v : 0);
    } else if constexpr (std::is_floating_point_v<A>) {
      if (auto* f = std::get_if<float>(&argument)) return static_cast<A>(*f);
      if (auto* i = std::get_if<int>(&argument)) return static_cast<A>(*i);
      return A{};
    } else if constexpr (std::is_same_v<A, std::string>) {
      auto* v = std::get_if<std::string>(&argument);
      return v ? *v : std::string();
    } else if constexpr (std::is_same_v<A, SceneObject*>) {
      auto* v = std::get_if<Ref<SceneObject>>(&argument);
      return v ? v->Get() : nullptr;
    } else {
      static_assert(std::is_same_v<A, Ref<SceneObject>>, "unsupported operation argument");
      auto* v = std::get_if<Ref<SceneObject>>(&argument);
      return v ? *v : Ref<SceneObject>();
    }
  }

  TypeInfo<Base> scratch_;
  TypeInfo<Base>& info_;
  bool refused_ = false;
};

template <class T>
TypeBuilder<T, engine::Component> Registry::Component(const std::string& name) {
  static_assert(std::is_base_of_v<engine::Component, T>);
  TypeInfo<engine::Component>* info = AddComponentType(name, typeid(T));
  if (info) {
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
      info->make = [] { return std::make_unique<T>(); };
    TypeNames::Register(typeid(T), name);
  }
  return TypeBuilder<T, engine::Component>(info);
}

template <class T>
TypeBuilder<T, engine::Record> Registry::Record(const std::string& name) {
  static_assert(std::is_base_of_v<engine::Record, T>);
  TypeInfo<engine::Record>* info = AddRecordType(name, typeid(T));
  if (info) {
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
      info->make = [] { return std::make_unique<T>(); };
  }
  return TypeBuilder<T, engine::Record>(info);
}

template <class T>
bool Registry::AddOne() {
  using Base = std::conditional_t<std::is_base_of_v<engine::Component, T>, engine::Component,
                                  engine::Record>;
  static_assert(std::is_base_of_v<Base, T>, "only components and records are registered");
  TypeInfo<Base> info;
  info.type = typeid(T);
  if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
    info.make = [] { return std::make_unique<T>(); };
  TypeBuilder<T, Base> builder(&info);
  T::Describe(builder);
  if (builder.Refused()) return false;
  if (info.name.empty()) {
    LogRegistrationError("Registry: " + TypeNames::FullName(typeid(T)) +
                         "::Describe gives no Name; the type is not registered");
    return false;
  }
  const std::string name = info.name;
  if (!Commit(std::move(info))) return false;
  if constexpr (std::is_same_v<Base, engine::Component>) TypeNames::Register(typeid(T), name);
  return true;
}

template <class... Ts>
bool Registry::Add() {
  // Every type is tried (in order) even after one is refused, so one log shows all faults.
  bool ok = true;
  ((ok = AddOne<Ts>() && ok), ...);
  return ok;
}

}  // namespace engine
