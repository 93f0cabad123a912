#include "game/presentation/sc_flexible_grid_layout.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "engine/content/registry.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/ui/register_ui_types.h"

namespace Storybook {
namespace {

// ⌈n / d⌉ as a float division; a count below 1 gives no grid (0) instead of
// an infinite or undefined one.
int32_t CeilDiv(int32_t n, int32_t d) {
  if (d < 1) return 0;
  return static_cast<int32_t>(std::ceil(static_cast<float>(n) / static_cast<float>(d)));
}

}  // namespace

void Sc_FlexibleGridLayout::CalculateLayoutInputHorizontal() {
  engine::LayoutGroup::CalculateLayoutInputHorizontal();

  // Switched-off children count for the grid's shape; they just get no cell.
  const int32_t n = object().childCount();

  if (_FitType == FitType::Uniform || _FitType == FitType::Width || _FitType == FitType::Height) {
    _FitX = true;
    _FitY = true;
    const auto side = static_cast<int32_t>(std::ceil(std::sqrt(static_cast<float>(n))));
    _Rows = side;
    _Columns = side;
  }
  if (_FitType == FitType::FixedColumns || _FitType == FitType::Width) {
    if (_FitType == FitType::FixedColumns && _Columns < 1)
      engine::Log::Warning("Sc_FlexibleGridLayout: _Columns precisa ser pelo menos 1", this);
    _Rows = CeilDiv(n, _Columns);
  }
  if (_FitType == FitType::Height || _FitType == FitType::FixedRows) {
    if (_FitType == FitType::FixedRows && _Rows < 1)
      engine::Log::Warning("Sc_FlexibleGridLayout: _Rows precisa ser pelo menos 1", this);
    _Columns = CeilDiv(n, _Rows);
  }

  const int32_t c = _Columns;
  const int32_t r = _Rows;
  // No children, or a fixed count below 1: there is no cell to fit or fill.
  if (c < 1 || r < 1) return;

  const engine::Vec2 size = transform().rectSize();
  const auto cf = static_cast<float>(c);
  const auto rf = static_cast<float>(r);
  const auto left = static_cast<float>(padding.left);
  const auto right = static_cast<float>(padding.right);
  const auto top = static_cast<float>(padding.top);
  const auto bottom = static_cast<float>(padding.bottom);
  if (_FitX) _CellSize.x = size.x / cf - (_Spacing.x / cf) * (cf - 1) - left / cf - right / cf;
  if (_FitY) _CellSize.y = size.y / rf - (_Spacing.y / rf) * (rf - 1) - top / rf - bottom / rf;

  // A copy: placing a child never changes the list, but stays safe if it did.
  const std::vector<engine::Transform*> children = rectChildren();
  for (std::size_t i = 0; i < children.size(); ++i) {
    const auto index = static_cast<int32_t>(i);
    const auto column = static_cast<float>(index % c);
    const auto row = static_cast<float>(index / c);
    SetChildAlongAxis(*children[i], 0, _CellSize.x * column + _Spacing.x * column + left,
                      _CellSize.x);
    SetChildAlongAxis(*children[i], 1, _Spacing.y * row + _CellSize.y * row + top, _CellSize.y);
  }
}

void RegisterGridLayoutTypes(engine::Registry& registry) {
  // The layout group's own fields (padding) are taken over from its registration.
  engine::RegisterUiTypes();
  using Fit = Sc_FlexibleGridLayout::FitType;
  registry.Enum<Fit>("Sc_FlexibleGridLayout.FitType", {{"Uniform", Fit::Uniform},
                                                       {"Width", Fit::Width},
                                                       {"Height", Fit::Height},
                                                       {"FixedRows", Fit::FixedRows},
                                                       {"FixedColumns", Fit::FixedColumns}});
  registry.Add<Sc_FlexibleGridLayout>();
}

void Sc_FlexibleGridLayout::Describe(engine::ComponentType<Sc_FlexibleGridLayout>& type) {
  type.Name("Sc_FlexibleGridLayout")
      .Inherits<engine::LayoutGroup>()
      .Field("_FitType", &Sc_FlexibleGridLayout::_FitType)
      .Field("_Rows", &Sc_FlexibleGridLayout::_Rows)
      .Field("_Columns", &Sc_FlexibleGridLayout::_Columns)
      .Field("_CellSize", &Sc_FlexibleGridLayout::_CellSize)
      .Field("_Spacing", &Sc_FlexibleGridLayout::_Spacing)
      .Field("_FitX", &Sc_FlexibleGridLayout::_FitX)
      .Field("_FitY", &Sc_FlexibleGridLayout::_FitY);
}

}  // namespace Storybook
