#pragma once
// The base of the widgets the reader presses: whether it takes input at all
// (interactable) and the colour its target graphic shows in each state
// (normal, highlighted under the pointer, pressed, selected, disabled).
#include <nlohmann/json.hpp>

#include "engine/content/field_codecs.h"
#include "engine/content/type_description.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/pointer_events.h"

namespace engine {

class Graphic;

/// The tint of each state; the target graphic shows its own colour times the tint.
struct ColorBlock {
  Color normalColor{1, 1, 1, 1};
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color selectedColor{0.96f, 0.96f, 0.96f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  /// Multiplies every tint (brightens above 1).
  float colorMultiplier = 1;
  bool operator==(const ColorBlock&) const = default;
};

/// ColorBlocks in content: {"normalColor": ..., "pressedColor": ..., ...};
/// absent keys keep their defaults.
template <>
struct FieldCodec<ColorBlock> : PlainCopy<ColorBlock> {
  static void Load(const nlohmann::json& j, ColorBlock& out, LoadContext& c);
};

/// What a widget shows: the pointer over it, pressing it, selected or not interactable.
enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public SelectHandler,
                   public DeselectHandler {
 public:
  static void Describe(ComponentType<Selectable>& type);

  /// How the state shows: not at all, or as a tint of the target graphic.
  enum class Transition { None, ColorTint };

  /// Takes presses, drags and typing only while set; the state shows disabled otherwise.
  bool interactable = true;
  Transition transition = Transition::ColorTint;
  /// The tint of each state.
  ColorBlock colors;
  /// The graphic tinted by the state (the graphic on this object when unset).
  Ref<Graphic> targetGraphic;

  /// Interactable (a widget may add conditions).
  [[nodiscard]] virtual bool IsInteractable() const { return interactable; }
  /// Sets interactable and shows the state at once.
  void SetInteractable(bool value);
  [[nodiscard]] SelectionState currentState() const { return state_; }
  [[nodiscard]] bool isPointerInside() const { return pointerInside_; }
  [[nodiscard]] bool isPointerDown() const { return pointerDown_; }
  [[nodiscard]] bool hasSelection() const { return selected_; }
  /// Makes this the event system's selected object.
  void Select();

  void OnCreate() override;
  void OnSwitchOn() override;
  void OnSwitchOff() override;
  /// Catches direct writes to `interactable` and shows the new state.
  void OnFrame() override;

  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
  void OnPointerEnter(PointerEventData& data) override;
  void OnPointerExit(PointerEventData& data) override;
  void OnSelect() override;
  void OnDeselect() override;

 protected:
  /// Recomputes the state and shows it when it changed.
  void EvaluateState();
  /// Shows a state (the colour tint); widgets may add their own look.
  virtual void DoStateTransition(SelectionState state);

 private:
  void ApplyTint(Color tint);
  [[nodiscard]] SelectionState ComputeState() const;

  SelectionState state_ = SelectionState::Normal;
  bool shownOnce_ = false;
  bool pointerInside_ = false;
  bool pointerDown_ = false;
  bool selected_ = false;
  // The graphic's own colour under the tint. A component someone else wrote
  // since the last tint (a fade of the opacity) becomes the new base for
  // that component, so tints never pile up and fades are kept.
  Ref<Graphic> tinted_;
  Color base_;
  Color applied_;
};

}  // namespace engine
