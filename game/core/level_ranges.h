#pragma once
// The natural ranges of the numbers a level is made of, declared with the
// fields that hold them: content beyond a range is clamped into it, with a
// message, so a typing slip never makes a level nobody can play (or one that
// builds a marker per required hit until memory runs out).
#include <cstdint>

#include "engine/content/field_codecs.h"

namespace Storybook {

// Balls a basketball level gives.
inline constexpr engine::FieldRange<int32_t> kTriesRange{1, 99};
// Baskets a basketball level asks for; each shows a marker.
inline constexpr engine::FieldRange<int32_t> kRequiredHitsRange{1, 50};
// Points a figure-pairs or dance level asks for.
inline constexpr engine::FieldRange<int32_t> kPointsToWinRange{1, 1000000};

}  // namespace Storybook
