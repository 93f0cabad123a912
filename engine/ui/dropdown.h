#pragma once
// A pick among options. The caption shows the picked option; a click opens a
// list over the interface, built from the list template (a switched-off
// child laid out where the list should appear, usually just below): one copy
// of its item per option, stacked downward, each labelled with its option.
// A list that would run off the canvas opens upward, or slides into view
// and scrolls under a drag or the wheel when it is taller than the canvas.
// Picking an item sets the value and closes the list; a press anywhere
// outside the list closes it without a pick.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/content/field_codecs.h"
#include "engine/content/type_description.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/render/sprite.h"
#include "engine/ui/selectable.h"
#include "engine/ui/value_event.h"

namespace engine {

class Image;
class TextGraphic;

class Dropdown : public Selectable, public PointerClickHandler {
 public:
  static void Describe(ComponentType<Dropdown>& type);

  /// One option: its text and an optional picture.
  struct OptionData {
    std::string text;
    std::shared_ptr<Sprite> image;
  };

  /// The switched-off list template. Its item is the object named "Item"
  /// that holds `itemText` (or the template's child that holds it, or the
  /// template's first child), anchored at the top of its parent; the copies
  /// stack downward by the item's height. The template shows as many items
  /// as fit below the item's top (at least one); the list grows or shrinks
  /// from its size by whole items to hold one per option, keeping what is
  /// left below them as a margin. A child "Item Checkmark" of the
  /// item shows only on the picked option. The item needs a raycast target
  /// (its background picture) to be picked.
  Ref<SceneObject> listTemplate;
  /// Shows the picked option's text and picture.
  Ref<TextGraphic> captionText;
  Ref<Image> captionImage;
  /// The item's label and picture inside the template.
  Ref<TextGraphic> itemText;
  Ref<Image> itemImage;
  /// Runs when the picked position changes.
  ValueEvent<int> onValueChanged;

  [[nodiscard]] std::vector<OptionData>& options() { return options_; }
  [[nodiscard]] const std::vector<OptionData>& options() const { return options_; }
  /// Removes every option; the value goes back to 0 (quietly) and the caption empties.
  void ClearOptions();
  /// Appends options and refreshes the caption.
  void AddOptions(const std::vector<OptionData>& options);
  void AddOptions(const std::vector<std::string>& texts);

  /// The picked position.
  [[nodiscard]] int value() const { return value_; }
  /// Picks a position (clamped to the options; nothing happens while there
  /// are none), refreshes the caption and notifies when it changed.
  void SetValue(int value);
  void SetValueWithoutNotify(int value);
  /// Writes the picked option's text (and picture) into the caption.
  void RefreshShownValue();

  /// Opens the list (nothing when open, not interactable or without a template).
  void Show();
  /// Closes the list.
  void Hide();
  [[nodiscard]] bool isShown() const { return list_.alive(); }
  /// The open list's root object, or null.
  [[nodiscard]] SceneObject* list() const { return list_.Get(); }

  void OnCreate() override;
  void OnStart() override;
  void OnSwitchOff() override;
  void OnPointerClick(PointerEventData& data) override;

  /// An item of the open list was picked.
  void PickItem(int index);

 private:
  void Set(int value, bool notify);
  void HideTemplate();
  [[nodiscard]] SceneObject* FindItem(SceneObject& templateRoot) const;

  std::vector<OptionData> options_;
  int value_ = 0;
  Ref<SceneObject> list_;
  Ref<SceneObject> blocker_;
};

/// Options in content: a text, or {"text": ..., "image": picture path}.
template <>
struct FieldCodec<Dropdown::OptionData> : PlainCopy<Dropdown::OptionData> {
  static void Load(const nlohmann::json& j, Dropdown::OptionData& out, LoadContext& c);
};

/// On each item of an open list: a click picks the item's option.
class DropdownItem : public Component, public PointerClickHandler {
 public:
  static void Describe(ComponentType<DropdownItem>& type);

  Ref<Dropdown> dropdown;  ///< The dropdown whose list this item is in.
  int index = 0;           ///< The option it stands for.
  void OnPointerClick(PointerEventData& data) override;
};

/// On an open list taller than its canvas: a drag or the wheel moves the
/// list up and down, between its top at the canvas's top and its bottom at the
/// canvas's bottom, so every item can be reached.
class DropdownScroll : public Component, public DragHandler, public ScrollHandler {
 public:
  static void Describe(ComponentType<DropdownScroll>& type);

  float lowestTop = 0;   ///< The list's top edge at its lowest, in the canvas's space.
  float highestTop = 0;  ///< ... and at its highest.
  /// Canvas units the list moves for one notch of the wheel.
  static constexpr float kNotch = 64;
  void OnDrag(PointerEventData& data) override;
  void OnScroll(PointerEventData& data) override;

 private:
  void MoveBy(float dy);
};

/// Covers the screen under an open list: a press on it closes the list.
class DropdownBlocker : public Component, public PointerDownHandler {
 public:
  static void Describe(ComponentType<DropdownBlocker>& type);

  Ref<Dropdown> dropdown;  ///< The dropdown whose list it closes.
  void OnPointerDown(PointerEventData& data) override;
};

}  // namespace engine
