#pragma once
// A fingerprint of the running state: two runs that reach the same state give
// the same text, so a scripted run can be checked to repeat exactly.
#include <cstdint>
#include <string>

namespace engine {

class Runtime;

/// Hashes the scene's name, its object tree (and the objects kept across loads)
/// in hierarchy order: names, own and effective active flags, local and
/// anchored placement, the components' types and enabled flags, the bodies'
/// velocities, and the preference store. Placements count to 1/10000 of a unit,
/// so -0 and 0 read alike.
[[nodiscard]] std::uint64_t StateHash(Runtime& runtime);
/// The hash as 16 lower-case hexadecimal digits (what scripts and --hash show).
[[nodiscard]] std::string StateHashText(Runtime& runtime);

}  // namespace engine
