#pragma once
// Pictures of text runs, rasterised once per (text, bold, italic, pixel size)
// in white so any colour can tint them. The pictures live in memory, not on a
// renderer: each renderer's texture cache makes and frees their textures, so
// text survives a new renderer and never holds a texture of a dead one.
#include <list>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "engine/render/text_style.h"

namespace engine {

class Picture;

class TextRunCache {
 public:
  /// Pixels (width × height) kept for runs no label holds any more.
  static constexpr std::size_t kMaxPixels = 4u << 20;

  [[nodiscard]] static TextRunCache& Instance();

  /// The picture of a single-line run in a style whose size is in pixels;
  /// null for an empty or blank run, or when no font can be read.
  [[nodiscard]] std::shared_ptr<Picture> Get(const std::string& text, const TextStyle& pixelStyle);
  /// Forgets every picture (labels keep those they hold).
  void Clear();
  [[nodiscard]] std::size_t size() const { return entries_.size(); }

 private:
  using Key = std::tuple<std::string, bool, bool, int>;
  struct Entry {
    std::shared_ptr<Picture> picture;
    std::size_t pixels = 0;
    std::list<const Key*>::iterator use;
  };
  std::map<Key, Entry> entries_;
  std::list<const Key*> uses_;  // most recent first
  std::size_t pixels_ = 0;
};

}  // namespace engine
