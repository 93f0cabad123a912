#pragma once
// While a tree is copied: maps every original object and component to its
// copy, so references inside the tree point at the copies and references
// outside it stay as they were.
#include <unordered_map>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

namespace engine {

class CopyContext {
 public:
  void Map(const Tracked& original, Tracked& copy) { map_[Key(original.handle())] = &copy; }
  /// The copy of a target inside the tree, or the target itself.
  template <class T>
  [[nodiscard]] Ref<T> Remap(const Ref<T>& original) const {
    auto it = map_.find(Key(original.handle()));
    if (it == map_.end()) return original;
    return Ref<T>(dynamic_cast<T*>(it->second));
  }

 private:
  static uint64_t Key(Handle h) { return (uint64_t{h.slot} << 32) | h.generation; }
  std::unordered_map<uint64_t, Tracked*> map_;
};

}  // namespace engine
