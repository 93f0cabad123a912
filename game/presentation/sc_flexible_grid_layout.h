#pragma once
// A grid of equal cells that fills its panel: rows and columns follow from the
// number of children (or a designer's fixed count), the cell size from the
// panel's size after padding and spacing, and the children fill the cells row
// by row from the top left. For panels whose number of entries varies.
#include <cstdint>

#include "engine/content/registry.h"
#include "engine/content/type_description.h"
#include "engine/core/math.h"
#include "engine/ui/layout_group.h"

namespace Storybook {

class Sc_FlexibleGridLayout : public engine::LayoutGroup {
 public:
  static void Describe(engine::ComponentType<Sc_FlexibleGridLayout>& type);

  enum class FitType : int32_t {
    Uniform = 0,
    Width = 1,
    Height = 2,
    FixedRows = 3,
    FixedColumns = 4
  };

  FitType _FitType = FitType::Uniform;
  // Computed, or set by the designer for FixedRows / FixedColumns.
  int32_t _Rows = 0;
  int32_t _Columns = 0;
  // Computed where fitting is on, else set by the designer.
  engine::Vec2 _CellSize;
  // Gap between columns (x) and between rows (y).
  engine::Vec2 _Spacing;
  bool _FitX = false;
  bool _FitY = false;

  // The whole layout happens here; the fields always show the last layout.
  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override {}
  void SetLayoutHorizontal() override {}
  void SetLayoutVertical() override {}
};

// Registers the grid layout, its fit types and its fields (with the layout
// group's padding). Safe to call more than once.
void RegisterGridLayoutTypes(engine::Registry& registry);

}  // namespace Storybook
