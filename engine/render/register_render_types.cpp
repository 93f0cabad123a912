/*
 * Fills the shared registry with what the drawing code offers to content: two loaders, the
 * enumerations with their text names, and the component types. It keeps no state of its own, and
 * everything goes through the one Registry instance or the loaders' own registration calls.
 */
#include "engine/render/register_render_types.h"

#include "engine/content/registry.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/graphic.h"
#include "engine/render/image.h"
#include "engine/render/mask.h"
#include "engine/render/material.h"
#include "engine/render/raw_image.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

void RegisterRenderTypes() {
  Registry& reg = Registry::Instance();
  Sprite::RegisterLoader();
  Material::RegisterLoader();

  // The texts are written out by hand, apart from the C++ names, so renaming an enumerator leaves
  // its text unchanged.
  reg.Enum<RenderMode>("RenderMode", {{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
                                      {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera},
                                      {"WorldSpace", RenderMode::WorldSpace}});
  reg.Enum<CanvasScaler::ScaleMode>(
      "ScaleMode", {{"ConstantPixelSize", CanvasScaler::ScaleMode::ConstantPixelSize},
                    {"ScaleWithScreenSize", CanvasScaler::ScaleMode::ScaleWithScreenSize}});
  reg.Enum<CanvasScaler::ScreenMatchMode>(
      "ScreenMatchMode", {{"MatchWidthOrHeight", CanvasScaler::ScreenMatchMode::MatchWidthOrHeight},
                          {"Expand", CanvasScaler::ScreenMatchMode::Expand},
                          {"Shrink", CanvasScaler::ScreenMatchMode::Shrink}});
  // Registered as ImageType, not under its bare C++ name Type.
  reg.Enum<Image::Type>("ImageType",
                        {{"Simple", Image::Type::Simple}, {"Filled", Image::Type::Filled}});
  reg.Enum<Image::FillMethod>("FillMethod", {{"Horizontal", Image::FillMethod::Horizontal},
                                             {"Vertical", Image::FillMethod::Vertical},
                                             {"Radial90", Image::FillMethod::Radial90},
                                             {"Radial180", Image::FillMethod::Radial180},
                                             {"Radial360", Image::FillMethod::Radial360}});

  // The types are template arguments, so a component added here also needs its header included
  // above.
  reg.Add<Camera, Canvas, CanvasScaler, Graphic, Image, RawImage, Mask, SpriteRenderer>();
}

}  // namespace engine
