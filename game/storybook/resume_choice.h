#pragma once
// Resuming a story from the stage list. A story the reader left after its
// first part asks, over the list, whether to go on from the part reached (with
// that story's own decision total put back) or to start from its first part.
// A story whose ending was read starts afresh, and its entry shows a star.
#include <string>

#include "engine/content/type_description.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/storybook/story_progress.h"

namespace engine {
class Image;
class SceneObject;
class Sprite;
}  // namespace engine

namespace Storybook {

class _PanelSize;
class Sc_CallScene;

// The choice over the list: a panel with the story's picture and two picture
// buttons, bound to _Continue and _FromStart.
class ResumeChoice : public engine::Component {
 public:
  static void Describe(engine::ComponentType<ResumeChoice>& type);

  // The panel that shows the choice.
  engine::Ref<_PanelSize> Panel;
  // Shows the story's picture.
  engine::Ref<engine::Image> Picture;
  // Loads the scene chosen (the time scale back at 1, every tween gone).
  engine::Ref<Sc_CallScene> Loader;

  // Asks about a story whose first part is firstScene.
  void Ask(const StoryPlace& place, Sc_CallScene& firstPart,
           std::shared_ptr<engine::Sprite> picture);
  // The part reached, with the story's total back in "Decisions".
  void _Continue();
  // The story's first part, as a new reading.
  void _FromStart();

 private:
  // Only a press from a calm moment after the choice showed counts: a child
  // hurrying with taps must not choose by accident.
  [[nodiscard]] bool Deliberate() const;

  StoryPlace asked_;
  engine::Ref<Sc_CallScene> firstPart_;
  double shownAt_ = 0;
};

// On a stage entry: opens its story, asking first when it can be resumed,
// and shows the finished mark of a story whose ending was read.
class StageEntryOpener : public engine::Component {
 public:
  static void Describe(engine::ComponentType<StageEntryOpener>& type);

  // Switched on when the story's ending was read.
  engine::Ref<engine::SceneObject> FinishedMark;

  void OnStart() override;
  // Bound to the entry's press.
  void _Open();

 private:
  [[nodiscard]] std::string Story() const;
};

// On a story's last page: reaching it (the button that ends the book shows)
// marks the story's ending as read.
class StoryEndReached : public engine::Component {
 public:
  static void Describe(engine::ComponentType<StoryEndReached>& type);

  void OnSwitchOn() override;
};

}  // namespace Storybook
