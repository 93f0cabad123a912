#pragma once
// The base of the components that place the children of an interface node
// (grids, rows): padding, the children that take part in layout, and the
// four layout callbacks, run whenever the layout must be rebuilt: the node's
// size, its padding or its set of children changed (added, removed,
// switched on or off, marked to be ignored), or SetDirty() was called. The
// rebuild happens before the interface is drawn (and at the end of each
// frame), so a layout is never drawn stale.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/content/field_codecs.h"
#include "engine/content/type_description.h"
#include "engine/core/component.h"
#include "engine/core/transform.h"

namespace engine {

class RenderService;

/// Space kept free inside a node's edges, in interface units.
struct Padding {
  int left = 0, right = 0, top = 0, bottom = 0;
  bool operator==(const Padding&) const = default;
};

/// Padding in content: {"left": .., "right": .., "top": .., "bottom": ..} or
/// [left, right, top, bottom].
template <>
struct FieldCodec<Padding> : PlainCopy<Padding> {
  static void Load(const nlohmann::json& j, Padding& out, LoadContext& c);
};

/// Put on a child to keep it out of its parent's layout.
class LayoutElement : public Component {
 public:
  static void Describe(ComponentType<LayoutElement>& type);

  /// The parent's layout group leaves this child where it is.
  bool ignoreLayout = false;
};

class LayoutGroup : public Component {
 public:
  static void Describe(ComponentType<LayoutGroup>& type);

  ~LayoutGroup() override;

  /// Space kept free inside the node's edges.
  Padding padding;

  /// The children taking part in layout, as gathered by the last
  /// CalculateLayoutInputHorizontal(): active rect-node children without an
  /// enabled LayoutElement that ignores layout, in sibling order.
  [[nodiscard]] const std::vector<Transform*>& rectChildren() const { return rectChildren_; }

  /// First callback of a rebuild; the base gathers rectChildren().
  virtual void CalculateLayoutInputHorizontal();
  virtual void CalculateLayoutInputVertical() {}
  virtual void SetLayoutHorizontal() {}
  virtual void SetLayoutVertical() {}

  /// Asks for a rebuild before the next drawing.
  void SetDirty() { dirty_ = true; }
  /// Runs the four callbacks now: horizontal input, horizontal layout,
  /// vertical input, vertical layout.
  void Rebuild();
  /// Rebuilds when something the layout depends on changed; true when it did.
  bool RebuildIfNeeded();

  void OnSwitchOn() override;
  void OnSwitchOff() override;
  void OnLateFrame() override;

 protected:
  /// Places a child along one axis (0 = x from the left edge, 1 = y down
  /// from the top edge) at `pos` with `size`, anchoring it to that edge.
  void SetChildAlongAxis(Transform& child, int axis, float pos, float size);
  /// The same keeping the child's size along the axis.
  void SetChildAlongAxis(Transform& child, int axis, float pos);

 private:
  [[nodiscard]] uint64_t Signature() const;
  void Unhook();

  std::vector<Transform*> rectChildren_;
  bool dirty_ = true;
  uint64_t signature_ = 0;
  RenderService* hookedTo_ = nullptr;
  uint64_t hookId_ = 0;
};

}  // namespace engine
