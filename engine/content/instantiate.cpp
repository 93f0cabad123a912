/*
 * Makes detached copies of object trees and hands them to the runtime. A live tree is copied in
 * two passes that share a CopyContext: CopyStructure creates the objects and components and
 * records which copy stands for which original, then CopyTree copies the reflected fields with the
 * help of that record. Templates are built by SceneBuilder instead. Both kinds end in Adopt,
 * directly or through AdoptPlaced when a position is given.
 */
#include "engine/content/instantiate.h"

#include "engine/content/copy_context.h"
#include "engine/content/registry.h"
#include "engine/content/scene_builder.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace engine {
namespace {

struct PendingCopy {
  const Component* source;
  Component* copy;
  const TypeInfo<Component>* info;
};

// Walks the tree depth first, mapping each object and component to its copy and queuing the
// component for the field pass. A component that cannot be made clears ok but the walk goes on, so
// one call can log several of them.
std::unique_ptr<SceneObject> CopyStructure(const SceneObject& original, CopyContext& context,
                                           std::vector<PendingCopy>& pending, bool& ok) {
  auto copy = std::make_unique<SceneObject>(original.name());
  context.Map(original, *copy);
  copy->SetActive(original.activeSelf());
  Transform& t = copy->transform();
  t.SetLocalPosition(original.transform().localPosition());
  t.SetLocalEulerAngles(original.transform().localEulerAngles());
  t.SetLocalScale(original.transform().localScale());
  if (original.transform().rectData()) t.SetRect(*original.transform().rectData());
  for (const auto& component : original.components()) {
    // Released components, like released children below, are left out and not mapped, so the field
    // pass has no copy to point a reference at.
    if (component->released()) continue;
    const TypeInfo<Component>* info = Registry::Instance().FindComponent(DynamicType(*component));
    if (!info || !info->make) {
      Log::Error("Cannot copy a component that is not registered: " + component->TypeName(),
                 &original);
      ok = false;
      continue;
    }
    Component& made = copy->Attach(info->make());
    made.SetEnabled(component->enabled());
    context.Map(*component, made);
    pending.push_back({component.get(), &made, info});
  }
  for (const auto& child : original.children())
    if (!child->released()) copy->AddChild(CopyStructure(*child, context, pending, ok));
  return copy;
}

// Adopts the tree switched off, places it, then switches it on as it was.
SceneObject* AdoptPlaced(std::unique_ptr<SceneObject> tree, Vec3 position, float rotationZ,
                         SceneObject* parent) {
  const bool active = tree->activeSelf();
  tree->SetActive(false);
  SceneObject& adopted = Runtime::Current().Adopt(std::move(tree), parent);
  // World placement depends on the parent, so it is set only after Adopt has put the tree under
  // it.
  adopted.transform().SetPosition(position);
  adopted.transform().SetRotationZ(rotationZ);
  adopted.SetActive(active);
  return &adopted;
}

}  // namespace

std::unique_ptr<SceneObject> CopyTree(const SceneObject& original) {
  CopyContext context;
  std::vector<PendingCopy> pending;
  bool ok = true;
  std::unique_ptr<SceneObject> copy = CopyStructure(original, context, pending, ok);
  // One component that cannot be made discards the whole copy: callers get a full tree or nothing.
  if (!ok) return nullptr;
  // Fields after the whole structure exists, so inner references can be remapped.
  for (const PendingCopy& p : pending)
    for (const auto& field : p.info->fields) field.copy(*p.source, *p.copy, context);
  // Only the root is renamed; children keep their names. Copying a copy adds the suffix again, so
  // "Door(Clone)" gives "Door(Clone)(Clone)".
  copy->SetName(original.name() + "(Clone)");
  return copy;
}

SceneObject* Instantiate(const SceneObject& original, SceneObject* parent) {
  std::unique_ptr<SceneObject> copy = CopyTree(original);
  // A failed copy returns before the runtime is touched, so the scene stays as it was.
  if (!copy) return nullptr;
  return &Runtime::Current().Adopt(std::move(copy), parent);
}

SceneObject* Instantiate(const ObjectTemplate& objectTemplate, SceneObject* parent) {
  std::unique_ptr<SceneObject> built = SceneBuilder::BuildTemplate(objectTemplate);
  if (!built) return nullptr;
  built->SetName(built->name() + "(Clone)");
  return &Runtime::Current().Adopt(std::move(built), parent);
}

SceneObject* Instantiate(const SceneObject& original, Vec3 position, float rotationZ,
                         SceneObject* parent) {
  std::unique_ptr<SceneObject> copy = CopyTree(original);
  return copy ? AdoptPlaced(std::move(copy), position, rotationZ, parent) : nullptr;
}

SceneObject* Instantiate(const ObjectTemplate& objectTemplate, Vec3 position, float rotationZ,
                         SceneObject* parent) {
  std::unique_ptr<SceneObject> built = SceneBuilder::BuildTemplate(objectTemplate);
  if (!built) return nullptr;
  built->SetName(built->name() + "(Clone)");
  return AdoptPlaced(std::move(built), position, rotationZ, parent);
}

}  // namespace engine
