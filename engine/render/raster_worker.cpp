/*
 * Moves each raster from the queue, through a single running key, to a finished list, with one
 * mutex guarding all three. Submit fills the queue, and either the thread in Run or a caller of
 * RasterizeQueued feeds its front to RasterizeFront, so both modes share the same steps. The mutex
 * is released only while pixels are being made. Take and TakeFinished hand a finished surface, and
 * the duty to free it, to the caller.
 */
#include "engine/render/raster_worker.h"

#include <SDL.h>

#include <algorithm>

#include "engine/render/sprite.h"

namespace engine {
namespace {

bool threadsUsed = true;

// Four bytes a pixel, row padding left out: 256 by 128 counts as 131072. A failed raster has no
// surface and counts as 0, so adding and subtracting stay balanced.
std::size_t BytesOf(const SDL_Surface* surface) {
  return surface ? static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h) * 4
                 : 0;
}

}  // namespace

void RasterWorker::UseThreads(bool on) {
  threadsUsed = on;
}

bool RasterWorker::ThreadsUsed() {
  return threadsUsed;
}

RasterWorker::RasterWorker() : threaded_(threadsUsed) {}

RasterWorker::~RasterWorker() {
  {
    std::lock_guard lock(mutex_);
    // Set under the lock, so the thread cannot miss it between testing its wait condition and
    // going to sleep.
    stopping_ = true;
    queued_.clear();
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
  // Only after the join, because a raster under way is still added to this list when it ends.
  for (Raster& raster : finished_)
    if (raster.surface) SDL_FreeSurface(raster.surface);
}

bool RasterWorker::IsOpaque(const SDL_Surface* surface) {
  if (!surface || surface->format->format != SDL_PIXELFORMAT_RGBA32) return false;
  const auto* rows = static_cast<const Uint8*>(surface->pixels);
  for (int y = 0; y < surface->h; ++y) {
    // Rows are stepped by pitch, which may be larger than four times the width.
    const Uint8* row = rows + y * surface->pitch;
    for (int x = 0; x < surface->w; ++x)
      if (row[4 * x + 3] != 255) return false;
  }
  return true;
}

void RasterWorker::Submit(Key key, const std::shared_ptr<Picture>& picture, int width, int height) {
  {
    std::lock_guard lock(mutex_);
    Raster raster;
    raster.key = key;
    raster.picture = picture;
    raster.width = width;
    raster.height = height;
    queued_.push_back(std::move(raster));
    // Started under the lock, so two submitters cannot both start a thread.
    if (threaded_ && !thread_.joinable()) thread_ = std::thread([this] { Run(); });
  }
  wake_.notify_one();
}

bool RasterWorker::Has(Key key) const {
  std::lock_guard lock(mutex_);
  auto same = [key](const Raster& r) { return r.key == key; };
  return running_ == key || std::any_of(queued_.begin(), queued_.end(), same) ||
         std::any_of(finished_.begin(), finished_.end(), same);
}

std::optional<RasterWorker::Raster> RasterWorker::Take(Key key) {
  std::unique_lock lock(mutex_);
  auto same = [key](const Raster& r) { return r.key == key; };
  if (auto it = std::find_if(queued_.begin(), queued_.end(), same); it != queued_.end()) {
    queued_.erase(it);
    return std::nullopt;
  }
  // An empty running key also differs from the key, so this returns at once when nothing is under
  // way.
  done_.wait(lock, [&] { return running_ != key; });
  auto it = std::find_if(finished_.begin(), finished_.end(), same);
  if (it == finished_.end()) return std::nullopt;
  Raster raster = std::move(*it);
  finished_.erase(it);
  finishedBytes_ -= BytesOf(raster.surface);
  return raster;
}

std::optional<RasterWorker::Raster> RasterWorker::TakeFinished() {
  std::lock_guard lock(mutex_);
  if (finished_.empty()) return std::nullopt;
  Raster raster = std::move(finished_.front());
  finished_.pop_front();
  finishedBytes_ -= BytesOf(raster.surface);
  return raster;
}

bool RasterWorker::Idle() const {
  std::lock_guard lock(mutex_);
  return queued_.empty() && !running_ && finished_.empty();
}

void RasterWorker::WaitIdle() {
  if (!threaded_) {
    while (RasterizeQueued()) {
    }
    return;
  }
  std::unique_lock lock(mutex_);
  // Finished rasters may remain untaken here, unlike in Idle.
  done_.wait(lock, [this] { return queued_.empty() && !running_; });
}

std::size_t RasterWorker::finishedBytes() const {
  std::lock_guard lock(mutex_);
  return finishedBytes_;
}

bool RasterWorker::RasterizeQueued() {
  std::unique_lock lock(mutex_);
  if (threaded_ || queued_.empty()) return false;
  RasterizeFront(lock);
  return true;
}

void RasterWorker::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !queued_.empty(); });
    if (stopping_) return;
    RasterizeFront(lock);
  }
}

void RasterWorker::RasterizeFront(std::unique_lock<std::mutex>& lock) {
  Raster raster = std::move(queued_.front());
  queued_.pop_front();
  // Set before unlocking, so Has and Take never find the key missing between queue and finished
  // list.
  running_ = raster.key;
  lock.unlock();
  // The shared pointer keeps the picture alive while it is drawn. If it is already gone, the
  // raster still goes to the finished list, with a null surface.
  if (std::shared_ptr<Picture> picture = raster.picture.lock()) {
    raster.surface = picture->Rasterize(raster.width, raster.height, &raster.whyNot);
    raster.opaque = IsOpaque(raster.surface);
  }
  lock.lock();
  running_.reset();
  finishedBytes_ += BytesOf(raster.surface);
  finished_.push_back(std::move(raster));
  // Wakes all, since Take and WaitIdle wait here on different conditions.
  done_.notify_all();
}

}  // namespace engine
