#pragma once
// What the child can see: where things are drawn on the screen, which
// picture each shows and its tint, and which buttons can be pressed. Objects
// are found by the names the scenes give them, the way a script names its
// targets; nothing else of the game is read.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {
class RenderService;
class Runtime;
class SceneObject;
}  // namespace engine

namespace child {

/// A drawn thing's extent on the screen, in pixels with y up.
struct ScreenBox {
  engine::Vec2 low;
  engine::Vec2 high;
  [[nodiscard]] engine::Vec2 middle() const { return (low + high) * 0.5f; }
};

class ChildEyes {
 public:
  ChildEyes(engine::Runtime& runtime, engine::RenderService& render)
      : runtime_(runtime), render_(render) {}

  /// The object at a hierarchy path when it is shown.
  [[nodiscard]] engine::SceneObject* Shown(std::string_view path) const;
  /// The scene's shown top-level objects whose names start with `prefix`.
  [[nodiscard]] std::vector<engine::SceneObject*> ShownNamed(std::string_view prefix) const;
  /// The on-screen centre of a shown object.
  [[nodiscard]] std::optional<engine::Vec2> PointOf(const engine::SceneObject& object) const;
  [[nodiscard]] std::optional<engine::Vec2> PointOf(std::string_view path) const;
  /// The screen box of the world pictures drawn by an object and its shown
  /// children; nothing when it draws none.
  [[nodiscard]] std::optional<ScreenBox> BoxOf(const engine::SceneObject& object) const;
  /// The name of the picture an object shows (a sprite or an interface image).
  [[nodiscard]] std::string PictureOf(const engine::SceneObject& object) const;
  /// The tint of an interface image.
  [[nodiscard]] std::optional<engine::Color> TintOf(const engine::SceneObject& object) const;
  /// The text of a shown label.
  [[nodiscard]] std::string TextOf(std::string_view path) const;
  /// A shown button that takes presses now.
  [[nodiscard]] bool Pressable(std::string_view path) const;
  /// The first shown object that holds the current scene (a new scene, a new try).
  [[nodiscard]] engine::SceneObject* SceneMark() const;
  [[nodiscard]] engine::Vec2 screen() const;

 private:
  engine::Runtime& runtime_;
  engine::RenderService& render_;
};

}  // namespace child
