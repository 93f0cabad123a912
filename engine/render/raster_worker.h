#pragma once
// Rasterises vector pictures on a thread of its own, so pictures can be made
// ready ahead of being drawn without holding up a frame. Only the pixels are
// made here: textures belong to the renderer's thread, which takes the
// finished rasters from here. Where the platform has no threads, the queue is
// worked through on the caller's thread, between frames (RasterizeQueued).
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>

struct SDL_Surface;

namespace engine {

class Picture;

class RasterWorker {
 public:
  /// Which raster of which picture: (picture id, raster width).
  using Key = std::pair<uint64_t, int>;

  struct Raster {
    Key key;
    std::weak_ptr<Picture> picture;
    int width = 0, height = 0;
    SDL_Surface* surface = nullptr;  // owned by whoever takes the raster; null on failure
    bool opaque = false;             // no transparent pixel
    std::string whyNot;              // the failure's reason
  };

  /// Whether new workers run a thread (the platform's choice, made before
  /// the first picture is prepared; on by default).
  static void UseThreads(bool on);
  [[nodiscard]] static bool ThreadsUsed();

  RasterWorker();
  /// Drops what is still queued, waits for the raster under way, frees the rest.
  ~RasterWorker();
  RasterWorker(const RasterWorker&) = delete;
  RasterWorker& operator=(const RasterWorker&) = delete;

  /// Queues a raster (the thread starts with the first one). The picture is
  /// held weakly: one gone by its turn is skipped.
  void Submit(Key key, const std::shared_ptr<Picture>& picture, int width, int height);
  /// True while the raster is queued, under way or finished and not taken.
  [[nodiscard]] bool Has(Key key) const;
  /// The raster for a key: a finished one at once, the one under way once it
  /// is done. Nothing when it was never asked for, or was still queued (it
  /// is then taken off the queue: the caller is quicker doing it itself).
  [[nodiscard]] std::optional<Raster> Take(Key key);
  /// The oldest finished raster, if any.
  [[nodiscard]] std::optional<Raster> TakeFinished();
  /// True when nothing is queued, under way, or finished and not taken.
  [[nodiscard]] bool Idle() const;
  /// Waits until nothing is queued or under way.
  void WaitIdle();
  /// Without a thread: rasterises the oldest queued picture here and now;
  /// false when nothing was queued. (With a thread it leaves the queue alone.)
  bool RasterizeQueued();
  [[nodiscard]] bool threaded() const { return threaded_; }
  /// Bytes of pixels of the finished rasters not yet taken.
  [[nodiscard]] std::size_t finishedBytes() const;

  /// Whether a surface has no transparent pixel (RGBA32 only).
  [[nodiscard]] static bool IsOpaque(const SDL_Surface* surface);

 private:
  void Run();
  /// Rasterises the front of the queue; called with the lock held, returns with it held.
  void RasterizeFront(std::unique_lock<std::mutex>& lock);

  mutable std::mutex mutex_;
  std::condition_variable wake_;  // work queued, or stopping
  std::condition_variable done_;  // a raster finished
  std::deque<Raster> queued_;
  std::optional<Key> running_;
  std::deque<Raster> finished_;
  std::size_t finishedBytes_ = 0;
  bool stopping_ = false;
  bool threaded_;
  std::thread thread_;
};

}  // namespace engine
