#pragma once
// Textures of pictures for one renderer, made on first use. Raster pictures
// get one texture; vector pictures are rasterised at the size they are drawn,
// rounded up to a size bucket so small changes of size reuse a texture, and
// never larger than the renderer takes. Pictures about to be drawn can be
// prepared: rasterised on a worker thread and uploaded between frames. A
// picture's clear margins are left out of its texture. The
// textures held stay under a memory bound: past it, the least recently drawn
// go first, never one drawn in the runtime's current frame (without a
// runtime nothing counts as old); on a scene change those of the scenes
// before the one left go too.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>

#include "engine/render/raster_worker.h"
#include "engine/render/rect_layout.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class Picture;

class TextureCache {
 public:
  /// Bytes of texture pixels held before old textures are dropped.
  static constexpr std::size_t kDefaultMemoryBound = std::size_t{256} << 20;

  explicit TextureCache(SDL_Renderer* renderer);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  /// The texture for drawing the picture at about this many pixels (null when
  /// the picture has no pixels or the renderer refuses it). It counts as
  /// drawn in the current frame.
  [[nodiscard]] SDL_Texture* Get(const std::shared_ptr<Picture>& picture, int drawnWidth,
                                 int drawnHeight);
  /// Makes the texture for drawing at this size ready ahead: a vector
  /// picture is rasterised on the worker thread and uploaded by a later
  /// AdoptPrepared (or by Get, which then waits only for what is under way).
  /// A raster picture has nothing left to decode and uploads when drawn.
  void Prepare(const std::shared_ptr<Picture>& picture, int drawnWidth, int drawnHeight);
  /// Uploads up to `budget` finished rasters (the renderer's thread, between frames).
  void AdoptPrepared(int budget = 2);
  /// Where the worker has no thread: rasterises queued pictures for about
  /// `seconds` (at least one), for a later AdoptPrepared to upload.
  void RasterizeQueued(double seconds);
  /// Waits for every prepared raster and uploads them all (tests, benchmarks).
  void FinishPrepared();
  /// True while prepared rasters are still being made or wait for upload.
  [[nodiscard]] bool preparing() const { return worker_ && !worker_->Idle(); }
  /// True when a texture for drawing at this size is held.
  [[nodiscard]] bool Holds(const std::shared_ptr<Picture>& picture, int drawnWidth,
                           int drawnHeight) const;

  /// Sets the bound in bytes (4 per pixel) and drops what lies beyond it.
  void SetMemoryBound(std::size_t bytes);
  [[nodiscard]] std::size_t memoryBound() const { return bound_; }
  /// Bytes of pixels held: textures, and prepared rasters not yet uploaded.
  [[nodiscard]] std::size_t bytes() const;
  /// Vector textures that had to be rasterised while drawing (not prepared).
  [[nodiscard]] uint64_t rasterisedWhileDrawing() const { return drawnMisses_; }
  /// The largest texture the renderer takes (0: no limit); read from the
  /// renderer, settable for tests.
  void SetMaxTextureSize(int width, int height);

  /// Whether textures leave out their pictures' clear margins: so for
  /// accelerated renderers (GL fills every pixel it is given, clear or not);
  /// SDL's software renderer, drawing screenshots, keeps whole pictures.
  [[nodiscard]] bool leavesOutClearMargins() const { return cropMargins_; }
  void SetLeavesOutClearMargins(bool on) { cropMargins_ = on; }

  /// Whether a vector picture drawn at a new size while a texture of it at
  /// another size is held is drawn from that one for the frames the worker
  /// takes to make the new size (a panel growing open would otherwise be
  /// rasterised in every frame of its growth): so for accelerated renderers;
  /// SDL's software renderer, drawing screenshots, draws every size exactly.
  [[nodiscard]] bool standsInWhileResized() const { return standsIn_; }
  void SetStandsInWhileResized(bool on) { standsIn_ = on; }
  /// A size drawn this many frames in a row stays: it gets its own raster.
  static constexpr int kFramesToHoldASize = 3;
  /// Whether a stand-in was drawn for a passing size since the last call:
  /// the render service asks what it drew there to be drawn again.
  [[nodiscard]] bool TakeStandInForPassingSize();
  /// A drawing stood in for a size of its own this frame (text laid out at
  /// another scale).
  void NoteStandIn() { standInForPassingSize_ = true; }
  /// While on, every size asked for stays: each is made at once.
  void SetSizesSettled(bool on) { sizesSettled_ = on; }
  [[nodiscard]] bool sizesSettled() const { return sizesSettled_; }

  /// While on, a vector picture without a texture for its size is not
  /// rasterised while drawing: it is prepared on the worker and left out of
  /// the frame (Get gives null) until it is uploaded. A scene's first frame
  /// then shows at once, and its pictures join it over the next frames.
  void SetDefersRasters(bool on) { defersRasters_ = on; }
  [[nodiscard]] bool defersRasters() const { return defersRasters_; }
  /// True while a picture left out of a frame is still being made.
  [[nodiscard]] bool AwaitsDeferred();
  /// True once after a picture left out of a frame was uploaded (a frame
  /// drawn since lacks it).
  [[nodiscard]] bool TakeDeferredArrived();

  /// Drops the textures not drawn or prepared since `frame` (when the scene
  /// just left was loaded): kept only to the memory bound, the pictures of
  /// every scene ever shown piled up over a long session.
  void DropNotDrawnSince(uint64_t frame);
  /// Frees every texture (the renderer is going away).
  void Clear();
  [[nodiscard]] std::size_t size() const { return entries_.size(); }
  /// True for textures made here from pictures without any transparent
  /// pixel: they draw without blending (about twice as fast in software).
  [[nodiscard]] static bool IsOpaque(SDL_Texture* texture);
  /// The part of its picture a texture holds, in the picture's texture
  /// coordinates (origin bottom-left): all of it, {0, 0, 1, 1}, unless clear
  /// margins were left out (drawers then draw only this part).
  [[nodiscard]] static Rect HeldPart(SDL_Texture* texture);
  /// The band of a texture's rows in which every texel is fully opaque, as
  /// texture coordinates from its bottom (low, high); low >= high when it
  /// has no such band worth knowing. What it is drawn over cannot show there.
  [[nodiscard]] static std::pair<float, float> OpaqueBand(SDL_Texture* texture);
  /// The rasterising width for a drawn width: the next step of a ladder that
  /// grows by about a quarter, so a texture is never much smaller or larger
  /// than what is drawn.
  [[nodiscard]] static int SizeBucket(int pixels);

 private:
  using Key = RasterWorker::Key;
  // What a texture's user data points at.
  struct TextureInfo {
    bool opaque = false;
    Rect held{0, 0, 1, 1};
    float opaqueLow = 0, opaqueHigh = 0;
  };
  struct Entry {
    std::weak_ptr<Picture> picture;
    SDL_Texture* texture = nullptr;  // null: the picture could not be made a texture
    std::size_t bytes = 0;
    uint64_t lastFrame = 0;
    std::unique_ptr<TextureInfo> info;
  };
  // The texture's key and size for drawing a picture at a size.
  struct Plan {
    Key key;
    int width = 0, height = 0;
  };
  // Queues a vector picture's raster for a frame that goes on without it
  // (or with a stand-in): the frame is drawn again when it is uploaded.
  void Defer(const std::shared_ptr<Picture>& picture, const Plan& plan);
  // True when the key's size has been asked for in the frames before this
  // one (or earlier in this one) too; notes it asked now.
  [[nodiscard]] bool SizeHeld(const Key& key);
  // The texture of the same picture held at the size nearest the key's.
  [[nodiscard]] SDL_Texture* HeldAtAnotherSize(const Key& key);
  [[nodiscard]] std::optional<Plan> PlanFor(const Picture& picture, int drawnWidth,
                                            int drawnHeight) const;
  SDL_Texture* Make(const std::shared_ptr<Picture>& picture, const Plan& plan);
  SDL_Texture* Upload(const std::shared_ptr<Picture>& picture, Key key, SDL_Surface* surface,
                      bool opaque);
  void Adopt(RasterWorker::Raster& raster);
  // A picture that cannot be made a texture is not tried again every frame.
  void RememberFailure(Key key, const std::shared_ptr<Picture>& picture);
  // Drops the least recently drawn textures until `incoming` more bytes fit.
  void MakeRoom(std::size_t incoming);
  void DropExpired();
  // The runtime's frame count: what a texture was last drawn in.
  [[nodiscard]] static uint64_t Now();

  SDL_Renderer* renderer_;
  std::map<Key, Entry> entries_;
  std::unique_ptr<RasterWorker> worker_;
  std::size_t bound_ = kDefaultMemoryBound;
  std::size_t textureBytes_ = 0;
  uint64_t drawnMisses_ = 0;
  int maxWidth_ = 0, maxHeight_ = 0;
  int getsSinceSweep_ = 0;
  bool cropMargins_ = false;
  bool defersRasters_ = false;
  bool standsIn_ = false;
  std::set<Key> deferred_;  // left out of a frame, not uploaded yet
  struct SizeAsked {
    uint64_t frame = 0;  // the frame the size was last missed in
    int frames = 0;      // frames in a row it was missed in
    bool seen = false;
  };
  std::map<Key, SizeAsked> sizesAsked_;
  bool standInForPassingSize_ = false;
  bool sizesSettled_ = false;
  bool deferredArrived_ = false;
};

}  // namespace engine
