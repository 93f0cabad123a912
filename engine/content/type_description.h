#pragma once
// What a type's static Describe receives, without the registry's weight: a
// component header declares
//   static void Describe(engine::ComponentType<Lamp>& type);
// and its source defines it with engine/content/registry.h included.
namespace engine {

class Component;
class Record;
template <class T, class Base>
class TypeBuilder;
/// What a component's static Describe receives.
template <class T>
using ComponentType = TypeBuilder<T, Component>;
/// What a record's static Describe receives.
template <class T>
using RecordType = TypeBuilder<T, Record>;

}  // namespace engine
