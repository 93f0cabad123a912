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
  static bool done = false;
  if (done) return;
  done = true;
  Registry& reg = Registry::Instance();
  Sprite::RegisterLoader();
  Material::RegisterLoader();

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
  reg.Enum<Image::Type>("ImageType",
                        {{"Simple", Image::Type::Simple}, {"Filled", Image::Type::Filled}});
  reg.Enum<Image::FillMethod>("FillMethod", {{"Horizontal", Image::FillMethod::Horizontal},
                                             {"Vertical", Image::FillMethod::Vertical},
                                             {"Radial90", Image::FillMethod::Radial90},
                                             {"Radial180", Image::FillMethod::Radial180},
                                             {"Radial360", Image::FillMethod::Radial360}});

  reg.Component<Camera>("Camera")
      .Field("orthographicSize", &Camera::orthographicSize)
      .Field("backgroundColor", &Camera::backgroundColor)
      .Field("depth", &Camera::depth);
  reg.Component<Canvas>("Canvas")
      .Field("renderMode", &Canvas::renderMode)
      .Field("sortingOrder", &Canvas::sortingOrder)
      .Field("worldCamera", &Canvas::worldCamera)
      .Field("planeDistance", &Canvas::planeDistance);
  reg.Component<CanvasScaler>("CanvasScaler")
      .Field("uiScaleMode", &CanvasScaler::uiScaleMode)
      .Field("referenceResolution", &CanvasScaler::referenceResolution)
      .Field("screenMatchMode", &CanvasScaler::screenMatchMode)
      .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
      .Field("scaleFactor", &CanvasScaler::scaleFactor);
  reg.Component<Graphic>("Graphic")
      .Field("color", &Graphic::color_)
      .Field("raycastTarget", &Graphic::raycastTarget);
  reg.Component<Image>("Image")
      .Inherits<Graphic>()
      .Field("sprite", &Image::sprite_)
      // "type" names the component in a scene entry, so the image type is "imageType".
      .Field("imageType", &Image::type_)
      .Field("fillMethod", &Image::fillMethod_)
      .Field("fillOrigin", &Image::fillOrigin_)
      .Field("fillAmount", &Image::fillAmount_)
      .Field("fillClockwise", &Image::fillClockwise_)
      .Field("preserveAspect", &Image::preserveAspect_)
      .Operation("SetFillAmount", &Image::SetFillAmount)
      .Operation("SetNativeSize", &Image::SetNativeSize);
  reg.Component<RawImage>("RawImage")
      .Inherits<Graphic>()
      .Field("texture", &RawImage::texture_)
      .Field("sprite", &RawImage::texture_)
      .Field("uvRect", &RawImage::uvRect_);
  reg.Component<Mask>("Mask").Field("showMaskGraphic", &Mask::showMaskGraphic_);
  reg.Component<SpriteRenderer>("SpriteRenderer")
      .Field("sprite", &SpriteRenderer::sprite_)
      .Field("color", &SpriteRenderer::color_)
      .Field("sortingOrder", &SpriteRenderer::sortingOrder_)
      .Field("material", &SpriteRenderer::material_)
      .Field("flipX", &SpriteRenderer::flipX_)
      .Field("flipY", &SpriteRenderer::flipY_);
}

}  // namespace engine
