/*
 * Looks up named rectangles in sprite sheets and remembers what was missing, so a text laid out
 * again neither reloads nor warns again. Named loads a sheet, fits its frames to the picture and
 * stores the result in one table shared by all callers; FindFrame searches through it. The table
 * belongs to the mounted file system and is emptied when another is mounted.
 */
#include "engine/render/sprite_sheet.h"

#include <algorithm>
#include <set>

#include "engine/content/registry.h"
#include "engine/content/resources.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"

namespace engine {

// The pointer leads into the sheet's own map, so it must not outlive the sheet.
const SpriteFrame* SpriteSheet::Find(std::string_view sprite) const {
  auto it = sprites.find(sprite);
  return it == sprites.end() ? nullptr : &it->second;
}

std::shared_ptr<Sprite> SpriteSheet::pictureSprite() const {
  if (!pictureTried_) {
    // Set before loading, so a missing picture is neither asked for nor warned about a second
    // time.
    pictureTried_ = true;
    if (!picture.empty()) pictureSprite_ = Resources::Load<Sprite>(picture);
    if (!pictureSprite_)
      Log::Warning("Rich text: the sprite sheet '" + name + "' has no picture '" + picture + "'");
  }
  return pictureSprite_;
}

void SpriteSheet::FitFramesToPicture() {
  std::shared_ptr<Sprite> whole = pictureSprite();
  if (!whole || !whole->picture()) return;
  const float width = static_cast<float>(whole->picture()->width());
  const float height = static_cast<float>(whole->picture()->height());
  int cut = 0, outside = 0;
  for (auto it = sprites.begin(); it != sprites.end();) {
    SpriteFrame& frame = it->second;
    // Both edges are clamped, not the width, so a frame starting left of the picture loses only
    // what sticks out: x = -10 with width 64 becomes 0 to 54. In a picture 128 wide, x = 100 with
    // width 64 becomes 100 to 128.
    const float left = std::clamp(frame.x, 0.0f, width);
    const float top = std::clamp(frame.y, 0.0f, height);
    const float right = std::clamp(frame.x + frame.width, 0.0f, width);
    const float bottom = std::clamp(frame.y + frame.height, 0.0f, height);
    // Less than a pixel left is nothing to draw.
    if (right - left < 1 || bottom - top < 1) {
      // Erasing yields the next entry, which is why the loop advances by hand.
      it = sprites.erase(it);
      ++outside;
      continue;
    }
    const SpriteFrame fitted{left, top, right - left, bottom - top};
    if (!(fitted == frame)) {
      frame = fitted;
      ++cut;
    }
    ++it;
  }
  if (cut + outside > 0)
    Log::Warning("Sprite sheet '" + name + "': " + std::to_string(cut) +
                 " sprites reach outside its picture of " +
                 std::to_string(whole->picture()->width()) + " x " +
                 std::to_string(whole->picture()->height()) + " and are cut to it, " +
                 std::to_string(outside) + " lie outside it and are not drawn");
}

namespace {

struct SheetLookups {
  const FileSystem* mount = nullptr;
  std::map<std::string, std::shared_ptr<SpriteSheet>, std::less<>> sheets;  // null: missing
  std::set<std::string, std::less<>> missingSprites;
};

SheetLookups& Lookups() {
  static SheetLookups lookups;
  // Sheets and noted misses from another mount say nothing about this one, so both are dropped
  // together.
  if (lookups.mount != Resources::files()) {
    lookups = {};
    lookups.mount = Resources::files();
  }
  return lookups;
}

}  // namespace

std::shared_ptr<SpriteSheet> SpriteSheet::Named(const std::string& sheet) {
  SheetLookups& lookups = Lookups();
  if (auto it = lookups.sheets.find(sheet); it != lookups.sheets.end()) return it->second;
  std::shared_ptr<SpriteSheet> loaded = Resources::Load<SpriteSheet>("sprite_sheets/" + sheet);
  if (!loaded)
    Log::Warning("Rich text: no sprite sheet '" + sheet + "'; its sprites are not drawn");
  else
    loaded->FitFramesToPicture();
  // A null is stored too, so the search at the top answers for a missing sheet from then on.
  lookups.sheets[sheet] = loaded;
  return loaded;
}

const SpriteFrame* SpriteSheet::FindFrame(const std::string& sheet, const std::string& sprite) {
  std::shared_ptr<SpriteSheet> found = Named(sheet);
  if (!found) return nullptr;
  // The table still holds the sheet after the local pointer is gone, which keeps the returned
  // frame alive until the table is emptied.
  if (const SpriteFrame* frame = found->Find(sprite)) return frame;
  SheetLookups& lookups = Lookups();
  std::string key = sheet + "/" + sprite;
  if (!lookups.missingSprites.count(key)) {
    lookups.missingSprites.insert(key);
    Log::Warning("Rich text: the sprite sheet '" + sheet + "' has no sprite '" + sprite +
                 "'; it is not drawn");
  }
  return nullptr;
}

void SpriteSheet::Describe(RecordType<SpriteSheet>& type) {
  type.Name("SpriteSheet")
      .Field("picture", &SpriteSheet::picture)
      .Field("sprites", &SpriteSheet::sprites);
}

}  // namespace engine
