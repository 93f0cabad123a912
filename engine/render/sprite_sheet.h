#pragma once
// A picture holding several small named pictures, for the sprite tags of rich
// text. It is a content record under sprite_sheets/:
//   {"type": "SpriteSheet", "picture": "pictures/icons",
//    "sprites": {"star": [0, 0, 64, 64], "heart": [64, 0, 64, 64]}}
// Rectangles are [x, y, width, height] in pixels of the picture, from its
// top-left corner. A sheet holds at most kMostSprites; rectangles reaching
// outside the picture are cut to it, and those outside it left out.
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/content/field_codecs.h"
#include "engine/content/record.h"
#include "engine/content/type_description.h"

namespace engine {

class Sprite;

/// More sprites than any sheet of icons needs; the rest are not read.
inline constexpr std::size_t kMostSprites = 1024;

struct SpriteFrame {
  float x = 0, y = 0, width = 0, height = 0;
  bool operator==(const SpriteFrame&) const = default;
};

using SpriteFrames = std::map<std::string, SpriteFrame, std::less<>>;

class SpriteSheet : public Record {
 public:
  static void Describe(RecordType<SpriteSheet>& type);

  /// Resource path of the picture ("pictures/...").
  std::string picture;
  /// Named rectangles in the picture.
  SpriteFrames sprites;

  /// The named rectangle, nullptr when the sheet has none of that name.
  [[nodiscard]] const SpriteFrame* Find(std::string_view sprite) const;
  /// The whole picture (loaded on first use; null, told once, when missing).
  [[nodiscard]] std::shared_ptr<Sprite> pictureSprite() const;

  /// The sheet "sprite_sheets/NAME" of the mounted content, nullptr when it
  /// is missing (told once per name, not at every layout).
  [[nodiscard]] static std::shared_ptr<SpriteSheet> Named(const std::string& sheet);
  /// A sprite of a named sheet, nullptr (told once) when either is missing.
  [[nodiscard]] static const SpriteFrame* FindFrame(const std::string& sheet,
                                                    const std::string& sprite);

 private:
  // Cuts the rectangles to the picture (one message for all); a sprite
  // outside it would ask for a raster of an absurd size.
  void FitFramesToPicture();

  mutable std::shared_ptr<Sprite> pictureSprite_;
  mutable bool pictureTried_ = false;
};

/// Reads {"NAME": [x, y, width, height], ...}.
template <>
struct FieldCodec<SpriteFrames> : PlainCopy<SpriteFrames> {
  static void Load(const nlohmann::json& j, SpriteFrames& out, LoadContext& c) {
    if (!j.is_object()) return c.Error("expected {\"name\": [x, y, width, height], ...}");
    out.clear();
    if (j.size() > kMostSprites)
      c.Warning("expected at most " + std::to_string(kMostSprites) + " sprites, got " +
                std::to_string(j.size()) + "; the first " + std::to_string(kMostSprites) +
                " by name are read");
    for (const auto& [name, value] : j.items()) {
      if (out.size() == kMostSprites) break;
      LoadContext::Scope at(c, name);
      float v[4] = {0, 0, 0, 0};
      if (!ReadNumbers(value, v, 4, 4) || v[2] <= 0 || v[3] <= 0) {
        c.Error("expected [x, y, width, height] with a positive width and height");
        continue;
      }
      out[name] = {v[0], v[1], v[2], v[3]};
    }
  }
};

}  // namespace engine
