#pragma once
// A scene object: a name, its own active flag and the active state it has in
// the hierarchy, a hierarchy node, ordered children and ordered components.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object_table.h"
#include "engine/core/transform.h"

namespace engine {

class Scene;

class SceneObject final : public Tracked {
 public:
  explicit SceneObject(std::string name = "GameObject");
  ~SceneObject() override;

  [[nodiscard]] const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  /// The object's own switch.
  [[nodiscard]] bool activeSelf() const { return activeSelf_; }
  /// Switched on itself, every ancestor switched on, and placed in a scene.
  [[nodiscard]] bool activeInHierarchy() const { return activeInHierarchy_; }
  /// Switches the object; callbacks run at once for the whole subtree.
  void SetActive(bool active);
  /// Marked for destruction (still alive until the end of the frame).
  [[nodiscard]] bool destroying() const { return destroying_; }

  [[nodiscard]] Transform& transform() { return transform_; }
  [[nodiscard]] const Transform& transform() const { return transform_; }
  [[nodiscard]] SceneObject* parent() const { return parent_; }
  [[nodiscard]] Scene* scene() const { return scene_; }
  [[nodiscard]] int childCount() const { return static_cast<int>(children_.size()); }
  /// The child at an index, nullptr when out of range.
  [[nodiscard]] SceneObject* child(int index) const;
  [[nodiscard]] const std::vector<std::unique_ptr<SceneObject>>& children() const {
    return children_;
  }
  [[nodiscard]] int siblingIndex() const;
  void SetSiblingIndex(int index);
  /// A descendant by a slash-separated path of names ("Book/Left"), or nullptr.
  [[nodiscard]] SceneObject* FindChild(std::string_view path) const;
  /// Names from the root down, joined by '/'.
  [[nodiscard]] std::string Path() const;
  /// The topmost ancestor (the object itself at a root).
  [[nodiscard]] SceneObject& Root();

  [[nodiscard]] const std::vector<std::unique_ptr<Component>>& components() const {
    return components_;
  }

  /// Adds a component; on an active object it is created and switched on
  /// inside this call.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component));
    return ref;
  }
  /// Adds a built child; when this object is placed in a scene the child is
  /// switched on inside the call (if active), otherwise it waits with its parent.
  SceneObject& AddChild(std::unique_ptr<SceneObject> child);
  /// Adds an already-made component (used by the content loader).
  Component& Attach(std::unique_ptr<Component> component);

  template <class T>
  [[nodiscard]] T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->released()) return t;
    return nullptr;
  }
  template <class T>
  [[nodiscard]] std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->released()) out.push_back(t);
    return out;
  }
  /// First T on this object or its descendants, depth first.
  template <class T>
  [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_ && scene_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& child : children_)
      if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  /// Every T on this object and its descendants, depth first.
  template <class T>
  [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  /// First T on this object or an ancestor.
  template <class T>
  [[nodiscard]] T* GetComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->parent_)
      if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }

 private:
  friend class Runtime;
  friend class Scene;
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_ && scene_) return;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (const auto& child : children_) child->CollectInChildren<T>(out, includeInactive);
  }

  std::string name_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroying_ = false;
  Transform transform_;
  SceneObject* parent_ = nullptr;
  Scene* scene_ = nullptr;
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
