#pragma once
// The switched-on canvases, sprite renderers and cameras, in switch-on order,
// so the drawer finds them without walking every object. Weak references:
// a destroyed entry reads as absent and is dropped on the next pass.
#include <algorithm>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

template <class T>
class DrawRegistry {
 public:
  static void Add(T* item) {
    auto& list = Items();
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(Ref<T>(item));
  }
  static void Remove(T* item) {
    auto& list = Items();
    std::erase_if(list, [item](const Ref<T>& r) { return !r.alive() || r.Get() == item; });
  }
  /// The live entries, oldest first.
  static std::vector<T*> Live() {
    auto& list = Items();
    std::erase_if(list, [](const Ref<T>& r) { return !r.alive(); });
    std::vector<T*> out;
    out.reserve(list.size());
    for (const Ref<T>& r : list) out.push_back(r.Get());
    return out;
  }

 private:
  static std::vector<Ref<T>>& Items() {
    static std::vector<Ref<T>> items;
    return items;
  }
};

}  // namespace engine
