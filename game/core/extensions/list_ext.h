#pragma once
// Random picks from lists, drawn from the runtime's one random source so a
// seeded run repeats.
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"

namespace Extensions {

class _List {
 public:
  _List() = delete;

  // An element at an index drawn uniformly from 0 to count-1. The list must
  // not be empty; an empty one is logged and yields a default value.
  template <class T>
  [[nodiscard]] static T _GetRandomElement(const std::vector<T>& Col) {
    if (Col.empty()) {
      engine::Log::Error("Lista vazia em _GetRandomElement");
      return T{};
    }
    return Col[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(Col.size())))];
  }
};

}  // namespace Extensions
