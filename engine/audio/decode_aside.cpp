/*
 * Decodes compressed sounds into mixer chunks without holding up the calling thread. Start puts
 * one future per clip id in `decodes_`; AnyDone names a finished one and Take hands its chunk over
 * and drops the entry, while Forget and ForgetAll wait for the decode and free its chunk. The
 * mixer must stay open until the entries are gone.
 */
#include "engine/audio/decode_aside.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <chrono>
#include <mutex>
#include <utility>

namespace engine {
namespace {

bool Done(const std::future<DecodeAside::Decoded>& decode) {
  // A wait of zero only asks. A deferred decode never reports ready, so the callers check
  // OnThreads first.
  return decode.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace

DecodeAside::~DecodeAside() {
  ForgetAll();
}

void DecodeAside::ForgetAll() {
  for (auto& [id, decode] : decodes_) Mix_FreeChunk(decode.get().chunk);
  decodes_.clear();
}

bool DecodeAside::OnThreads() {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  return false;
#else
  return true;
#endif
}

void DecodeAside::Start(uint64_t clipId, std::string bytes) {
  if (decodes_.count(clipId)) return;
  auto decode = [bytes = std::move(bytes)] {
    // One at a time: the mixer's decoders of compressed sounds share state,
    // and two at once refuse one of them. A wave sound, loaded at once on
    // the main thread, takes none of it.
    static std::mutex oneAtATime;
    std::lock_guard<std::mutex> lock(oneAtATime);
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Decoded out;
    out.chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    // SDL keeps its error text per thread, so the reason is read here, on the thread that failed.
    if (!out.chunk) out.whyNot = Mix_GetError();
    return out;
  };
  decodes_[clipId] =
      std::async(OnThreads() ? std::launch::async : std::launch::deferred, std::move(decode));
}

std::optional<Mix_Chunk*> DecodeAside::Take(uint64_t clipId, std::string* whyNot) {
  auto it = decodes_.find(clipId);
  if (it == decodes_.end() || (OnThreads() && !Done(it->second))) return std::nullopt;
  // get() uses the future up, so the entry must go with it; a deferred decode runs here, on the
  // caller's thread.
  Decoded decoded = it->second.get();
  decodes_.erase(it);
  if (whyNot) *whyNot = decoded.whyNot;
  return decoded.chunk;
}

std::optional<uint64_t> DecodeAside::AnyDone() const {
  for (const auto& [id, decode] : decodes_)
    if (!OnThreads() || Done(decode)) return id;
  return std::nullopt;
}

void DecodeAside::Forget(uint64_t clipId) {
  auto it = decodes_.find(clipId);
  if (it == decodes_.end()) return;
  Mix_FreeChunk(it->second.get().chunk);
  decodes_.erase(it);
}

}  // namespace engine
