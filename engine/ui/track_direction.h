#pragma once
// Which way a slider or scroll bar grows along its track.

namespace engine {

enum class TrackDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// 0 for a horizontal track, 1 for a vertical one.
[[nodiscard]] constexpr int TrackAxis(TrackDirection d) {
  return d == TrackDirection::LeftToRight || d == TrackDirection::RightToLeft ? 0 : 1;
}
/// True when the value grows toward the left or the bottom (right to left,
/// top to bottom).
[[nodiscard]] constexpr bool TrackReversed(TrackDirection d) {
  return d == TrackDirection::RightToLeft || d == TrackDirection::TopToBottom;
}

}  // namespace engine
