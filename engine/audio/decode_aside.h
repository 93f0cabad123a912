#pragma once
// Compressed sounds decoded on threads of their own. A scene's music is
// decoded whole before it plays (a mixer chunk holds all of it): some
// twenty milliseconds of a scene's load, which its first frame need not wait
// for. Where there are no threads (a browser page built without them) the
// decode is done at once.
#include <cstdint>
#include <future>
#include <map>
#include <optional>
#include <string>

struct Mix_Chunk;

namespace engine {

class DecodeAside {
 public:
  DecodeAside() = default;
  DecodeAside(const DecodeAside&) = delete;
  DecodeAside& operator=(const DecodeAside&) = delete;
  /// Waits for the decodes under way and frees what they made.
  ~DecodeAside();

  /// Whether sounds are decoded aside here (else Start decodes at once).
  [[nodiscard]] static bool OnThreads();
  /// Starts decoding a sound's bytes (copied) for the clip with this id.
  void Start(uint64_t clipId, std::string bytes);
  [[nodiscard]] bool Decoding(uint64_t clipId) const { return decodes_.count(clipId) > 0; }
  /// The clip's decoded sound once its decode is done (null when it could
  /// not be decoded, with the mixer's reason in `whyNot`); nothing while it
  /// is under way. The caller owns what it takes.
  [[nodiscard]] std::optional<Mix_Chunk*> Take(uint64_t clipId, std::string* whyNot);
  /// Ids of the clips whose decode is done, for the caller to take.
  [[nodiscard]] std::optional<uint64_t> AnyDone() const;
  /// A clip gone before its decode ended: what it makes is freed.
  void Forget(uint64_t clipId);
  /// Forget for every decode under way (before the output closes).
  void ForgetAll();

  struct Decoded {
    Mix_Chunk* chunk = nullptr;
    std::string whyNot;
  };

 private:
  std::map<uint64_t, std::future<Decoded>> decodes_;
};

}  // namespace engine
