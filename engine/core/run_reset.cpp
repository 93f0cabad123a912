/*
 * Keeps a process-wide list of distinct reset functions.
 */
#include "engine/core/run_reset.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

// The local static is built on first use, so Add works even during static initialisation
// elsewhere.
std::vector<void (*)()>& Resets() {
  static std::vector<void (*)()> resets;
  return resets;
}

}  // namespace

void RunReset::Add(void (*reset)()) {
  auto& resets = Resets();
  if (std::find(resets.begin(), resets.end(), reset) == resets.end()) resets.push_back(reset);
}

void RunReset::RunAll() {
  for (void (*reset)() : Resets()) reset();
}

}  // namespace engine
