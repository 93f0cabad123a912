/*
 * Finds an object by its path or by a description of its parents, names, picture and place. A
 * description narrows one list step by step: shown children are gathered, filtered by name and
 * picture, compared with another object's picture, reduced to twins and sorted before the nth is
 * taken. The order matters, since twins are counted only among the objects that passed the earlier
 * filters. The other object is itself looked up through Find, so it may be a path or a further
 * description. No match gives nullptr.
 */
#include "engine/platform/headless/object_finder.h"

#include <algorithm>
#include <limits>

#include "engine/core/runtime.h"
#include "engine/render/image.h"
#include "engine/render/render_service.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

namespace {

// An object being destroyed counts as gone even while it is still active.
bool Shown(const SceneObject& object) {
  return object.activeInHierarchy() && !object.destroying();
}

// The active scene wins when both scenes have an object at the path.
SceneObject* AtPath(Runtime& runtime, const std::string& path) {
  if (SceneObject* found = runtime.activeScene().Find(path)) return found;
  return runtime.persistentScene().Find(path);
}

// The name of the picture an object shows: its own, else the first one a
// shown child of it shows (a falling item draws its picture on a child).
std::optional<std::string> PictureOf(const SceneObject& object) {
  if (const auto* image = object.GetComponent<Image>(); image && image->sprite())
    return image->sprite()->name();
  if (const auto* sprite = object.GetComponent<SpriteRenderer>(); sprite && sprite->sprite())
    return sprite->sprite()->name();
  // Depth first in child order, so the first shown branch with a picture decides, however deep it
  // lies.
  for (const auto& child : object.children())
    if (Shown(*child))
      if (std::optional<std::string> name = PictureOf(*child)) return name;
  return std::nullopt;
}

bool OneOf(const std::vector<std::string>& wanted, const std::optional<std::string>& value) {
  return value && std::find(wanted.begin(), wanted.end(), *value) != wanted.end();
}

class Finder {
 public:
  Finder(Runtime& runtime, RenderService& render) : runtime_(runtime), render_(render) {}

  SceneObject* Find(const ObjectName& name) {
    return name.description ? Described(*name.description) : AtPath(runtime_, name.path);
  }

 private:
  using Objects = std::vector<SceneObject*>;

  SceneObject* Described(const ObjectDescription& description) {
    Objects found = ChildrenUnder(description.under);
    Keep(found, [&](const SceneObject* o) {
      // An empty list sets no condition. Entries within a list are alternatives, but both lists
      // must be met.
      return (description.names.empty() || OneOf(description.names, o->name())) &&
             (description.sprites.empty() || OneOf(description.sprites, PictureOf(*o)));
    });
    // Without a picture to compare with, the whole lookup fails instead of returning an object
    // that was never compared.
    if (description.sameSpriteAs && !KeepSamePicture(found, *description.sameSpriteAs, true))
      return nullptr;
    if (description.otherSpriteThan && !KeepSamePicture(found, *description.otherSpriteThan, false))
      return nullptr;
    if (description.twin) KeepTwins(found);
    if (description.lowest) SortLowestFirst(found);
    const auto nth = static_cast<std::size_t>(description.nth);
    // nth counts from 1: with three found, 3 gives found[2] and 4 gives nullptr.
    return nth <= found.size() ? found[nth - 1] : nullptr;
  }

  // Keeps the order of the parents as listed, then of their children, which decides nth unless the
  // list is sorted. A parent that is missing or hidden adds nothing.
  Objects ChildrenUnder(const std::vector<std::string>& parents) {
    Objects out;
    for (const std::string& path : parents)
      if (const SceneObject* parent = AtPath(runtime_, path); parent && Shown(*parent))
        for (const auto& child : parent->children())
          if (Shown(*child)) out.push_back(child.get());
    return out;
  }

  template <typename Wanted>
  static void Keep(Objects& objects, Wanted wanted) {
    std::erase_if(objects, [&](const SceneObject* o) { return !wanted(o); });
  }

  // Keeps those showing the same picture as the other object (never the other
  // itself), or a picture other than its; false when the other shows none.
  bool KeepSamePicture(Objects& objects, const ObjectName& otherName, bool same) {
    const SceneObject* other = Find(otherName);
    const std::optional<std::string> picture = other ? PictureOf(*other) : std::nullopt;
    if (!picture) return false;
    Keep(objects, [&](const SceneObject* o) {
      const std::optional<std::string> mine = PictureOf(*o);
      // Objects without a picture drop out in both modes, so asking for a different picture never
      // yields one that shows none.
      return o != other && mine && (*mine == *picture) == same;
    });
    return true;
  }

  // Pictures a, b, a, none keep the two a's. The test of pictures[i] is needed because two empty
  // optionals compare equal and would pass as twins.
  static void KeepTwins(Objects& objects) {
    std::vector<std::optional<std::string>> pictures;
    for (const SceneObject* o : objects) pictures.push_back(PictureOf(*o));
    Objects twins;
    for (std::size_t i = 0; i < objects.size(); ++i)
      if (pictures[i] && std::count(pictures.begin(), pictures.end(), pictures[i]) > 1)
        twins.push_back(objects[i]);
    objects = std::move(twins);
  }

  void SortLowestFirst(Objects& objects) {
    auto height = [&](SceneObject* o) {
      std::optional<Vec2> at = render_.ScreenPointOf(*o);
      // An object with no screen point sorts last; the smallest y comes first.
      return at ? at->y : std::numeric_limits<float>::max();
    };
    std::vector<std::pair<float, SceneObject*>> placed;
    for (SceneObject* o : objects) placed.emplace_back(height(o), o);
    // Stable, so equal heights keep their gathered order and nth stays repeatable: heights 40, 10,
    // 40 give the second object, then the first, then the third.
    std::stable_sort(placed.begin(), placed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < objects.size(); ++i) objects[i] = placed[i].second;
  }

  Runtime& runtime_;
  RenderService& render_;
};

}  // namespace

SceneObject* FindNamedObject(Runtime& runtime, RenderService& render, const ObjectName& name) {
  return Finder(runtime, render).Find(name);
}

}  // namespace engine
