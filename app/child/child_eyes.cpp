/*
 * Answers questions about the active scene and where its objects fall on the screen. Each call
 * looks afresh and keeps nothing, so answers follow the current frame. Lookups by path go through
 * Shown, which makes a hidden object and a missing one look the same to callers. The runtime and
 * render service are held by reference and must outlive this object.
 */
#include "app/child/child_eyes.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/render_service.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_graphic.h"
#include "engine/ui/selectable.h"

namespace child {

engine::SceneObject* ChildEyes::Shown(std::string_view path) const {
  engine::SceneObject* found = runtime_.activeScene().Find(path);
  return found && found->activeInHierarchy() && !found->destroying() ? found : nullptr;
}

// Looks at the roots only; a matching name deeper in the hierarchy is not found.
std::vector<engine::SceneObject*> ChildEyes::ShownNamed(std::string_view prefix) const {
  std::vector<engine::SceneObject*> out;
  for (const auto& root : runtime_.activeScene().roots())
    if (root->activeInHierarchy() && !root->destroying() && root->name().starts_with(prefix))
      out.push_back(root.get());
  return out;
}

std::optional<engine::Vec2> ChildEyes::PointOf(const engine::SceneObject& object) const {
  return render_.ScreenPointOf(object);
}

std::optional<engine::Vec2> ChildEyes::PointOf(std::string_view path) const {
  const engine::SceneObject* object = Shown(path);
  return object ? PointOf(*object) : std::nullopt;
}

// Projects the corners of each enabled sprite to the screen and keeps the extremes: corners at
// (100, 50) and (140, 90) give just that low and high. Without a main camera there is no box.
std::optional<ScreenBox> ChildEyes::BoxOf(const engine::SceneObject& object) const {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera || !object.activeInHierarchy()) return std::nullopt;
  const engine::Placement toScreen = camera->WorldToScreen(render_.screenSize());
  std::optional<ScreenBox> box;
  for (const engine::SpriteRenderer* sprite :
       object.GetComponentsInChildren<engine::SpriteRenderer>()) {
    if (!sprite->isActiveAndEnabled() || !sprite->sprite()) continue;
    for (engine::Vec2 corner : sprite->WorldCorners()) {
      const engine::Vec2 at = toScreen.Apply(corner);
      // Starts from the first corner, since a box starting at zero would always reach to the
      // screen's origin.
      if (!box) box = ScreenBox{at, at};
      box->low = {std::min(box->low.x, at.x), std::min(box->low.y, at.y)};
      box->high = {std::max(box->high.x, at.x), std::max(box->high.y, at.y)};
    }
  }
  return box;
}

// A sprite renderer that has no sprite falls through to the interface image; with neither, the
// name is empty.
std::string ChildEyes::PictureOf(const engine::SceneObject& object) const {
  if (const auto* sprite = object.GetComponent<engine::SpriteRenderer>();
      sprite && sprite->sprite())
    return sprite->sprite()->name();
  if (const auto* image = object.GetComponent<engine::Image>(); image && image->sprite())
    return image->sprite()->name();
  return {};
}

std::optional<engine::Color> ChildEyes::TintOf(const engine::SceneObject& object) const {
  if (const auto* image = object.GetComponent<engine::Image>()) return image->color();
  return std::nullopt;
}

// A hidden object, one without a label and a blank label all give empty text.
std::string ChildEyes::TextOf(std::string_view path) const {
  const engine::SceneObject* object = Shown(path);
  const auto* label = object ? object->GetComponent<engine::TextGraphic>() : nullptr;
  return label ? label->text() : std::string();
}

bool ChildEyes::Pressable(std::string_view path) const {
  const engine::SceneObject* object = Shown(path);
  if (!object) return false;
  const auto* control = object->GetComponent<engine::Selectable>();
  return control && control->isActiveAndEnabled() && control->IsInteractable();
}

// Takes the first root, active or not, or null in an empty scene. PlayAsChild holds it in a Ref
// and reads its loss as the level having loaded again.
engine::SceneObject* ChildEyes::SceneMark() const {
  const auto& roots = runtime_.activeScene().roots();
  return roots.empty() ? nullptr : roots.front().get();
}

engine::Vec2 ChildEyes::screen() const {
  return render_.screenSize();
}

}  // namespace child
