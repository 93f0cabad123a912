/*
 * Keeps the object tree: ownership, sibling order, lookup by path and the on/off switch of a
 * subtree. The owning pointer sits in the parent's children_ or, for a root, in the scene's
 * roots_, while parent_ and scene_ only point back. Changes that must reach a live scene go
 * through the current Runtime, and an object not yet placed in one just has its own flags and
 * lists edited.
 */
#include "engine/core/scene_object.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/core/scene.h"

namespace engine {

SceneObject::SceneObject(std::string name) : name_(std::move(name)), transform_(*this) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  Transform::MarkChanged();
  // The flag is already stored, so an object outside a scene or under an inactive parent keeps its
  // setting without any Runtime call.
  if (!scene_ || destroying_ || released()) return;
  bool parentActive = parent_ ? parent_->activeInHierarchy_ : true;
  if (!parentActive) return;
  Runtime& rt = Runtime::Current();
  if (active)
    rt.ActivateTree(*this);
  else
    rt.DeactivateTree(*this);
}

SceneObject* SceneObject::child(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<std::size_t>(index)].get();
}

int SceneObject::siblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : (scene_ ? scene_->roots() : children_);
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return 0;
}

void SceneObject::SetSiblingIndex(int index) {
  if (!parent_ && !scene_) return;
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  auto it =
      std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
  if (it == list.end()) return;
  const auto from = it - list.begin();
  std::unique_ptr<SceneObject> owned = std::move(*it);
  list.erase(it);
  // The object has left the list, so size() is the last valid slot: among three siblings, index 9
  // clamps to 2, the end.
  int clamped = std::clamp(index, 0, static_cast<int>(list.size()));
  bool moved = clamped != from;
  list.insert(list.begin() + clamped, std::move(owned));
  if (moved) Transform::MarkChanged();
}

SceneObject* SceneObject::FindChild(std::string_view path) const {
  const SceneObject* at = this;
  while (!path.empty()) {
    std::size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    // Empty parts are skipped, so "A//B" equals "A/B", and an empty path yields this object.
    if (part.empty()) continue;
    const SceneObject* next = nullptr;
    // Follows only the first unreleased match at each level and does not go back to try a later
    // sibling of the same name.
    for (const auto& c : at->children_)
      if (!c->released() && c->name_ == part) {
        next = c.get();
        break;
      }
    if (!next) return nullptr;
    at = next;
  }
  return const_cast<SceneObject*>(at);
}

std::string SceneObject::Path() const {
  return parent_ ? parent_->Path() + "/" + name_ : name_;
}

SceneObject& SceneObject::Root() {
  SceneObject* o = this;
  while (o->parent_) o = o->parent_;
  return *o;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
  Component& ref = *component;
  ref.owner_ = this;
  components_.push_back(std::move(component));
  // The owner and list entry must be set before the component is switched on.
  if (activeInHierarchy_ && !destroying_) Runtime::Current().CreateAndSwitchOn(ref);
  return ref;
}

SceneObject& SceneObject::AddChild(std::unique_ptr<SceneObject> child) {
  if (scene_) return Runtime::Current().Adopt(std::move(child), this);
  SceneObject& ref = *child;
  ref.parent_ = this;
  children_.push_back(std::move(child));
  return ref;
}

SceneObject* Scene::Find(std::string_view path) const {
  std::size_t slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  for (const auto& root : roots_) {
    if (root->released() || root->name() != first) continue;
    if (slash == std::string_view::npos) return root.get();
    // When the descent fails, the loop goes on to the next root of the same name.
    if (SceneObject* found = root->FindChild(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

}  // namespace engine
