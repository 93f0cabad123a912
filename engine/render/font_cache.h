#pragma once
// The bundled font faces, opened with SDL2_ttf at each pixel size the text is
// drawn at. Font files are read through the mounted content (never by a
// desktop path) and kept in memory for as long as their fonts are open.
#include <list>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "engine/render/text_layout.h"

struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;  // NOLINT(modernize-use-using): matches SDL_ttf.h

namespace engine {

class FontCache {
 public:
  /// Content paths of the two faces; italic is slanted by the font renderer.
  static constexpr const char* kRegularPath = "fonts/DejaVuSans.ttf";
  static constexpr const char* kBoldPath = "fonts/DejaVuSans-Bold.ttf";
  /// Fonts kept open at once, each with its face's tables and glyph caches
  /// (a panel's texts growing open ask for a size a frame); the least
  /// recently used is closed first.
  static constexpr std::size_t kMaxOpenFonts = 16;

  [[nodiscard]] static FontCache& Instance();
  FontCache() = default;
  ~FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  /// The font for a style at a pixel size (em); nullptr, after one logged
  /// error, when no face can be read. A missing bold face falls back to a
  /// thickened regular one.
  [[nodiscard]] TTF_Font* Get(bool bold, bool italic, int pixelSize);
  /// The same for a style whose size is in pixels.
  [[nodiscard]] TTF_Font* Get(const TextStyle& pixelStyle);
  /// Closes every font and forgets the faces (a new content mount, tests;
  /// before TTF_Quit, if anything ever calls it).
  void Clear();

 private:
  struct Face {
    std::shared_ptr<const std::string> bytes;  // null: unreadable
    bool tried = false;
  };
  using Key = std::tuple<bool, bool, int>;
  struct Entry {
    TTF_Font* font = nullptr;
    std::list<Key>::iterator use;
  };
  Face& FaceFor(bool bold);
  bool EnsureLibrary();

  Face regular_;
  Face bold_;
  std::map<Key, Entry> fonts_;
  std::list<Key> uses_;  // most recent first
  bool libraryFailed_ = false;
  const void* mount_ = nullptr;  // the content the faces were read from
};

/// Measures with the bundled fonts (a rough estimate, so layout still works,
/// when no font can be read); sprites by their sheets.
class FontMeasurer : public TextMeasurer {
 public:
  [[nodiscard]] Metrics FontMetrics(const TextStyle& style) const override;
  [[nodiscard]] float Width(std::string_view text, const TextStyle& style) const override;
  [[nodiscard]] std::optional<float> SpriteAspect(const std::string& sheet,
                                                  const std::string& sprite) const override;
};

}  // namespace engine
