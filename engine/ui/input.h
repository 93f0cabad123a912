#pragma once
// The reader's input as the frame sees it: the primary pointer (the mouse or
// the first finger down), a few keys and the text typed. Backends (the SDL
// event pump, the headless script) call BeginFrame() and then the Feed*
// functions before each frame; everything else only queries.
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

/// The keys the engine tells apart; every other key reads as Other.
enum class Key { Return, KeypadEnter, Backspace, Escape, Left, Right, Up, Down, Space, Other };

class Input {
 public:
  /// Pointer position in screen pixels (origin bottom-left, y up); the last
  /// position fed, kept while nothing moves.
  [[nodiscard]] static Vec2 pointerPosition();
  /// The pointer went down during this frame.
  [[nodiscard]] static bool GetPointerDown();
  /// The pointer is down now.
  [[nodiscard]] static bool GetPointer();
  /// The pointer was released during this frame.
  [[nodiscard]] static bool GetPointerUp();
  /// The pointer moved since the previous frame.
  [[nodiscard]] static bool pointerMoved();
  /// The key went down during this frame (a key held with the system's
  /// repeat counts each time the system repeats it).
  [[nodiscard]] static bool GetKeyDown(Key key);
  /// Text typed during this frame (UTF-8), in order.
  [[nodiscard]] static const std::string& typedText();
  /// How far the wheel turned during this frame, in notches (positive away
  /// from the reader: content moves down to show what is above).
  [[nodiscard]] static float wheelTurn();

  /// Starts a new frame: clears the edges, keys and text of the last one;
  /// the pointer's position and held state carry over.
  static void BeginFrame();
  /// The pointer's state now; a change of `down` is an edge of this frame.
  /// May be called several times in one frame (a tap within one frame gives
  /// both a down and an up).
  static void FeedPointer(Vec2 screen, bool down);
  static void FeedKeyDown(Key key);
  static void FeedText(std::string_view text);
  static void FeedWheel(float notches);
  /// The press in progress (held now, or down or up this frame) belongs to
  /// nothing: until the pointer is released and pressed again it reads as no
  /// press at all, so a tap that began before a screen was ready does nothing
  /// there. No effect while nothing is pressed.
  static void DiscardPress();
  /// The pointer went down during this frame, whether or not that press was
  /// discarded (the rhythm of a child's taps counts every one).
  [[nodiscard]] static bool pressBeganThisFrame();
  /// The press in progress was discarded.
  [[nodiscard]] static bool pressDiscarded();
  /// Back to the start-up state (nothing held, nothing typed); for tests.
  static void Reset();

  /// A key by a name ("Return", "Enter", "KeypadEnter", "Backspace", "Escape",
  /// "Left", "Right", "Up", "Down", "Space"; any case); Other when unknown.
  [[nodiscard]] static Key KeyFromName(std::string_view name);
  /// Whether the pointer went down before it went up in this frame (when
  /// both happened); lets dispatch replay the edges in their real order.
  [[nodiscard]] static bool pointerDownFirst();
};

}  // namespace engine
