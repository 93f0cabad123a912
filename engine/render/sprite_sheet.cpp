/*
 * Finds named sheets and their frames for rich text, remembering failures as well as successes so
 * that a missing sheet, picture or sprite is not reported at every layout. Named and FindFrame
 * share one process-wide table of lookups, which is emptied when the mounted content changes. Each
 * sheet loads its own picture separately, on first request.
 */
#include "engine/render/sprite_sheet.h"

#include <set>

#include "engine/content/registry.h"
#include "engine/content/resources.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"

namespace engine {

const SpriteFrame* SpriteSheet::Find(std::string_view sprite) const {
  auto it = sprites.find(sprite);
  return it == sprites.end() ? nullptr : &it->second;
}

std::shared_ptr<Sprite> SpriteSheet::pictureSprite() const {
  if (!pictureTried_) {
    // Set before loading, so a failed load is not repeated and its warning appears once per sheet
    // object.
    pictureTried_ = true;
    if (!picture.empty()) pictureSprite_ = Resources::Load<Sprite>(picture);
    if (!pictureSprite_)
      Log::Warning("Rich text: the sprite sheet '" + name + "' has no picture '" + picture + "'");
  }
  return pictureSprite_;
}

namespace {

struct SheetLookups {
  const FileSystem* mount = nullptr;
  std::map<std::string, std::shared_ptr<SpriteSheet>, std::less<>> sheets;  // null: missing
  std::set<std::string, std::less<>> missingSprites;
};

SheetLookups& Lookups() {
  static SheetLookups lookups;
  // A different mount may hold other sheets under the same names, so both found and missing
  // entries are dropped.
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
  // A null result is stored too; the next call finds the entry and returns null without loading or
  // logging.
  lookups.sheets[sheet] = loaded;
  return loaded;
}

const SpriteFrame* SpriteSheet::FindFrame(const std::string& sheet, const std::string& sprite) {
  std::shared_ptr<SpriteSheet> found = Named(sheet);
  if (!found) return nullptr;
  // The pointer refers into the sheet's own map. The lookup table keeps that sheet alive after
  // `found` goes, but only until a mount change empties it.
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
