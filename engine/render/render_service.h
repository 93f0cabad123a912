#pragma once
// Draws the scene: the main camera's background, sprites and camera canvases
// by sorting order, then overlay canvases. A frame is drawn only when
// something drawn changed; offscreen (headless) a frame is drawn only when a
// screenshot asks for one. The last frame is kept in a screen-sized texture,
// so when only a few graphics changed (a typed letter) just the box around
// their old and new places is drawn again, with the same pixels a whole
// frame would give; while whole frames follow each other (a game in
// motion) they are drawn straight to the window instead, saving the copy.
// A whole frame leaves out what opaque drawing over it hides.
// Also answers which graphics lie under a screen point, and
// where an object shows on screen.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/runtime.h"
#include "engine/core/signal.h"
#include "engine/core/transform.h"
#include "engine/render/draw_context.h"
#include "engine/render/hidden_parts.h"
#include "engine/render/screen_box.h"
#include "engine/render/turn_picture.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class Canvas;
class Graphic;
struct RenderPlan;
class SceneObject;
class TextureCache;

class RenderService : public RuntimeService {
 public:
  /// Draws on a renderer owned by the caller (the window), whose output is
  /// width x height pixels. Frames draw in Render() when something changed
  /// and are presented.
  RenderService(SDL_Renderer* renderer, int width, int height);
  ~RenderService() override;
  RenderService(const RenderService&) = delete;
  RenderService& operator=(const RenderService&) = delete;

  /// A service drawing into a surface of its own with SDL's software
  /// renderer; it draws only for screenshots. Null (logged) when SDL refuses.
  [[nodiscard]] static std::unique_ptr<RenderService> CreateOffscreen(int width, int height);
  /// The render service of the current runtime, or null.
  [[nodiscard]] static RenderService* Current();

  /// The output changed size (window resized); canvases lay out again.
  void SetScreenSize(int width, int height);
  [[nodiscard]] Vec2 screenSize() const { return screenSize_; }
  [[nodiscard]] SDL_Renderer* renderer() const { return renderer_; }
  [[nodiscard]] bool offscreen() const { return ownedSurface_ != nullptr; }
  /// The screen is taller than wide: frames show the picture asking to turn
  /// the device instead of the scene, and nothing of the scene takes presses.
  [[nodiscard]] bool upright() const { return IsUpright(screenSize_); }
  [[nodiscard]] TextureCache& textures() { return *textures_; }

  /// Whether a whole frame leaves out what opaque drawing over it hides (a
  /// sky under hills): so for accelerated renderers, which fill every pixel
  /// they are given; SDL's software renderer, drawing screenshots, draws all.
  [[nodiscard]] bool hidesCoveredFill() const { return hidesCoveredFill_; }
  void SetHidesCoveredFill(bool on) { hidesCoveredFill_ = on; }
  /// Whether a small change is drawn as a whole frame where that fills
  /// little more than drawing it alone (on by default; it acts where
  /// covered fill is left out, the GL renderers).
  void SetWholeWhenAsCheap(bool on) { wholeWhenAsCheap_ = on; }

  /// Asks for a full redraw on the next frame (the window's contents were lost).
  void RequestRedraw() { forceRedraw_ = true; }
  /// Draws everything now (and presents when drawing for a window).
  void RenderFrame();
  /// Draws what changed since the last frame (only the box around the
  /// changed graphics when that is small) and presents when drawing for a
  /// window; false when nothing drawn changed.
  bool DrawChanges();
  /// True when something drawn changed since the last frame was drawn.
  [[nodiscard]] bool needsRedraw() const;
  /// Frames drawn so far.
  [[nodiscard]] uint64_t framesDrawn() const { return framesDrawn_; }
  /// What the last frame drawn asked of the renderer.
  struct FrameCost {
    int polygons = 0;          ///< pieces of pictures, fills and text runs
    int geometryCalls = 0;     ///< draws handed to the renderer, the kept frame's copy included
    double screensFilled = 0;  ///< pixels covered, in whole screens (twice covered counts twice)
  };
  [[nodiscard]] const FrameCost& lastFrameCost() const { return lastCost_; }
  /// The part of the screen the last frame drew (pixels from the top left):
  /// all of it after a full redraw.
  [[nodiscard]] ScreenBox lastFrameBox() const { return lastBox_; }
  /// Writes the screen as a PNG, drawing a frame first when it is not current.
  bool SaveScreenshot(const std::string& pngPath);
  /// The screen's pixels as a new RGBA32 surface (drawn first when needed;
  /// the caller frees it). Null on failure.
  [[nodiscard]] SDL_Surface* CaptureSurface();
  /// The pixels drawn so far, without drawing (a window's frame inside
  /// beforePresent); RGBA32, freed by the caller. Null on failure.
  [[nodiscard]] SDL_Surface* ReadDrawnPixels();

  /// Raycast targets under a screen point (pixels, y up), topmost first;
  /// graphics clipped away by a mask at that point are not hit.
  [[nodiscard]] std::vector<Graphic*> RaycastGraphics(Vec2 screenPoint);
  /// The on-screen centre of a rect node (through its canvas), or of a scene
  /// object through the main camera; nothing when it cannot be shown.
  [[nodiscard]] std::optional<Vec2> ScreenPointOf(const SceneObject& object);
  /// The world-to-screen mapping of a canvas on this screen.
  [[nodiscard]] Placement CanvasToScreen(const Canvas& canvas) const;

  /// Runs before every plan of what to draw (layout rebuilds hook in here).
  Signal<> beforeDraw;
  /// Runs when a window frame is complete, just before it is shown (frame
  /// checks read the pixels here).
  Signal<> beforePresent;

  // RuntimeService
  void Render() override;
  void OnObjectDestroyed(SceneObject& object) override;
  void OnSceneLoaded(Scene& scene) override;

 private:
  using Plan = RenderPlan;
  struct Kept;
  void BuildPlan();
  [[nodiscard]] bool PlanChanged() const;
  /// How far an object may go in one fixed step and still be shown moving.
  [[nodiscard]] float JumpDistance() const;
  /// Whether drawing only this box (and copying the kept frame to the
  /// window) fills less than a whole frame.
  [[nodiscard]] bool SmallRedrawPays(const ScreenBox& damage) const;
  void NoteStandIn(bool sprite, Component* component);
  void AskForStoodInSizes();
  void SettleStoodInSprites(bool drew, bool settling);
  // The box to draw again for the changes since the kept frame; nothing when
  // the whole frame must be drawn.
  [[nodiscard]] std::optional<ScreenBox> FindDamage();
  // Draws the plan into the kept frame: all of it, or only inside `damage`.
  void DrawPlan(const ScreenBox* damage);
  // Per plan item of a whole frame, where it can show (see HiddenParts).
  void FindShownBoxes();
  // Draws the turn picture of an upright screen, whole.
  void DrawUpright();
  // Draws into the kept frame, or when `straight` (a whole frame for a
  // window) into the window itself.
  void Draw(const ScreenBox* damage, bool present, bool straight);
  void KeepDrawn();
  void Present();
  bool MakeTarget(int width, int height);
  // Makes `target` (null: the window) what the renderer draws into.
  void DrawInto(SDL_Texture* target);

  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* ownedSurface_ = nullptr;
  // The kept frame: every frame is drawn here, then shown (a window) or read
  // (offscreen). Null when a window's renderer has no render targets; frames
  // are then drawn whole, straight to the window.
  SDL_Texture* target_ = nullptr;
  SDL_Texture* drawingInto_ = nullptr;
  // The kept frame shows the last frame drawn (not so after a frame drawn
  // straight to the window).
  bool keptCurrent_ = false;
  bool lastWhole_ = false;    // the last frame drawn was drawn whole
  double lastWholeFill_ = 0;  // screens the last whole frame filled (no copy)
  // Drawn from stand-ins for passing sizes in the last frame drawn.
  std::vector<Ref<Graphic>> stoodIn_;
  bool standInSprite_ = false;
  bool wholeWhenAsCheap_ = true;
  bool ownsRenderer_ = false;
  Vec2 screenSize_;
  std::unique_ptr<TextureCache> textures_;
  std::unique_ptr<Plan> plan_;
  std::unique_ptr<Kept> kept_;
  uint64_t framesDrawn_ = 0;
  FrameCost lastCost_;
  ScreenBox lastBox_;
  // What the last drawn frame showed; a frame is current while all match.
  mutable uint64_t drawnGraphicCount_ = ~uint64_t{0};
  mutable uint64_t drawnSignature_ = 0;
  bool forceRedraw_ = true;
  bool hidesCoveredFill_ = false;
  // Per plan item of a whole frame: nothing, or the only boxes it shows in,
  // and where it lands (the box kept for an item hidden whole).
  std::vector<std::optional<std::vector<ScreenBox>>> shownBoxes_;
  std::vector<DrawContext::Bounds> measuredBounds_;
  // The frame at which the current scene was loaded.
  uint64_t sceneStarted_ = 0;
};

}  // namespace engine
