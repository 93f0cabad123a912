/*
 * Holds the one input state that backends feed and the rest of the engine queries. BeginFrame
 * clears the edges, keys, text and wheel of the last frame, the Feed functions then record what
 * happens, and the queries read it until the next BeginFrame. Position, held state and the
 * discarded mark outlive the frame. Reset is also registered to run with each new run.
 */
#include "engine/ui/input.h"

#include <array>
#include <cctype>

#include "engine/core/run_reset.h"

namespace engine {
namespace {

// Other must stay the last key, because the array size comes from it: its value 9 gives 10 slots.
constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::Other) + 1;

struct State {
  Vec2 position;
  Vec2 positionAtFrameStart;
  bool held = false;
  bool wentDown = false;
  bool wentUp = false;
  bool downFirst = true;
  bool discarded = false;  // the press in progress reads as none
  std::array<bool, kKeyCount> keysDown{};
  std::string text;
  float wheel = 0;
};

// Built on first use, so it exists even when start-up code elsewhere calls in early.
State& state() {
  static State s;
  return s;
}

}  // namespace

Vec2 Input::pointerPosition() {
  return state().position;
}
bool Input::GetPointerDown() {
  return state().wentDown && !state().discarded;
}
bool Input::GetPointer() {
  return state().held && !state().discarded;
}
bool Input::GetPointerUp() {
  return state().wentUp && !state().discarded;
}
bool Input::pointerMoved() {
  return !(state().position == state().positionAtFrameStart);
}
bool Input::pointerDownFirst() {
  return state().downFirst;
}

bool Input::GetKeyDown(Key key) {
  return state().keysDown[static_cast<std::size_t>(key)];
}

const std::string& Input::typedText() {
  return state().text;
}

float Input::wheelTurn() {
  return state().wheel;
}

void Input::FeedWheel(float notches) {
  state().wheel += notches;
}

void Input::BeginFrame() {
  State& s = state();
  s.positionAtFrameStart = s.position;
  s.wentDown = false;
  s.wentUp = false;
  s.downFirst = true;
  s.keysDown.fill(false);
  s.text.clear();
  s.wheel = 0;
}

void Input::FeedPointer(Vec2 screen, bool down) {
  State& s = state();
  s.position = screen;
  if (down && !s.held) {
    // A new press: whatever was discarded has ended.
    if (!s.wentDown) s.discarded = false;
    s.wentDown = true;
  } else if (!down && s.held) {
    // An up with no down before it in this frame ends an older press. Held from the last frame and
    // fed up, then down, both edges are set and downFirst is false.
    if (!s.wentDown) s.downFirst = false;
    s.wentUp = true;
  }
  s.held = down;
}

void Input::DiscardPress() {
  State& s = state();
  // wentUp counts too, so a tap that already ended this frame is hidden as well. The mark stays
  // after the release, until a later press clears it.
  if (s.held || s.wentDown || s.wentUp) s.discarded = true;
}

bool Input::pressBeganThisFrame() {
  return state().wentDown;
}

bool Input::pressDiscarded() {
  return state().discarded;
}

void Input::FeedKeyDown(Key key) {
  state().keysDown[static_cast<std::size_t>(key)] = true;
}

void Input::FeedText(std::string_view text) {
  state().text.append(text);
}

void Input::Reset() {
  state() = State{};
}

namespace {
// A new run starts with nothing held and nothing typed.
const bool kResetWithEachRun = (RunReset::Add(&Input::Reset), true);
}  // namespace

Key Input::KeyFromName(std::string_view name) {
  std::string lower;
  // The cast matters: std::tolower is undefined for negative char values, which bytes beyond ASCII
  // can have.
  for (char c : name)
    lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  struct Entry {
    const char* name;
    Key key;
  };
  // Names here must be lower case, since the lowered input is compared exactly: "ESC" becomes
  // "esc" and finds Escape.
  static constexpr Entry kNames[] = {{"return", Key::Return},
                                     {"enter", Key::Return},
                                     {"keypadenter", Key::KeypadEnter},
                                     {"keypad enter", Key::KeypadEnter},
                                     {"kp_enter", Key::KeypadEnter},
                                     {"backspace", Key::Backspace},
                                     {"escape", Key::Escape},
                                     {"esc", Key::Escape},
                                     {"left", Key::Left},
                                     {"right", Key::Right},
                                     {"up", Key::Up},
                                     {"down", Key::Down},
                                     {"space", Key::Space}};
  for (const Entry& e : kNames)
    if (lower == e.name) return e.key;
  return Key::Other;
}

}  // namespace engine
