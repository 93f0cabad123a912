// The pointer's edges last exactly the frame they happened in, a tap inside
// one frame gives both edges, and keys and typed text belong to one frame.
#include <gtest/gtest.h>

#include "engine/ui/input.h"

using namespace engine;

namespace {

class InputTest : public testing::Test {
 protected:
  void SetUp() override { Input::Reset(); }
  void TearDown() override { Input::Reset(); }
};

TEST_F(InputTest, PointerEdgesLastOneFrame) {
  struct Frame {
    bool fedDown;
    bool down, held, up;
  };
  const Frame frames[] = {
      {false, false, false, false},  // idle
      {true, true, true, false},     // press
      {true, false, true, false},    // hold
      {true, false, true, false},    // hold
      {false, false, false, true},   // release
      {false, false, false, false},  // idle again
  };
  int i = 0;
  for (const Frame& f : frames) {
    Input::BeginFrame();
    Input::FeedPointer({10.0f * i, 20}, f.fedDown);
    EXPECT_EQ(Input::GetPointerDown(), f.down) << "frame " << i;
    EXPECT_EQ(Input::GetPointer(), f.held) << "frame " << i;
    EXPECT_EQ(Input::GetPointerUp(), f.up) << "frame " << i;
    EXPECT_EQ(Input::pointerPosition(), Vec2(10.0f * i, 20));
    ++i;
  }
  // A frame that feeds nothing keeps the position and the held state.
  Input::FeedPointer({5, 5}, true);
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetPointer());
  EXPECT_FALSE(Input::GetPointerDown());
  EXPECT_FALSE(Input::pointerMoved());
  EXPECT_EQ(Input::pointerPosition(), Vec2(5, 5));
}

TEST_F(InputTest, BothEdgesInOneFrameKeepTheirOrder) {
  // A quick tap: down and up before the frame runs.
  Input::BeginFrame();
  Input::FeedPointer({1, 1}, true);
  Input::FeedPointer({1, 1}, false);
  EXPECT_TRUE(Input::GetPointerDown());
  EXPECT_TRUE(Input::GetPointerUp());
  EXPECT_FALSE(Input::GetPointer());
  EXPECT_TRUE(Input::pointerDownFirst());
  // Held, lifted and put down again within one frame.
  Input::BeginFrame();
  Input::FeedPointer({1, 1}, true);
  Input::BeginFrame();
  Input::FeedPointer({1, 1}, false);
  Input::FeedPointer({2, 2}, true);
  EXPECT_TRUE(Input::GetPointerDown());
  EXPECT_TRUE(Input::GetPointerUp());
  EXPECT_TRUE(Input::GetPointer());
  EXPECT_FALSE(Input::pointerDownFirst());
  EXPECT_TRUE(Input::pointerMoved());
}

TEST_F(InputTest, KeysAndTypedTextBelongToOneFrame) {
  Input::BeginFrame();
  Input::FeedKeyDown(Key::Return);
  Input::FeedText("ol");
  Input::FeedText("á");
  EXPECT_TRUE(Input::GetKeyDown(Key::Return));
  EXPECT_FALSE(Input::GetKeyDown(Key::KeypadEnter));
  EXPECT_EQ(Input::typedText(), "olá");
  Input::BeginFrame();
  EXPECT_FALSE(Input::GetKeyDown(Key::Return));
  EXPECT_EQ(Input::typedText(), "");
}

TEST_F(InputTest, KeysByName) {
  const std::pair<const char*, Key> names[] = {
      {"Return", Key::Return},       {"enter", Key::Return},  {"KeypadEnter", Key::KeypadEnter},
      {"BACKSPACE", Key::Backspace}, {"Escape", Key::Escape}, {"Left", Key::Left},
      {"space", Key::Space},         {"F13", Key::Other},     {"", Key::Other}};
  for (const auto& [name, key] : names) EXPECT_EQ(Input::KeyFromName(name), key) << name;
}

}  // namespace

// A discarded press reads as no press for the rest of its stream, whether it
// was discarded while held or in the frame it went down and up; the next
// press is an ordinary one, and discarding with nothing pressed changes nothing.
TEST_F(InputTest, ADiscardedPressIsNoPressUntilTheNextOne) {
  struct Frame {
    bool fedDown;
    bool discard;
    bool down, held, up;
  };
  const Frame frames[] = {
      {true, false, true, true, false},     // a press
      {true, true, false, false, false},    // discarded while held
      {true, false, false, false, false},   // still held: nothing
      {false, false, false, false, false},  // its release: nothing
      {false, true, false, false, false},   // discarding nothing
      {true, false, true, true, false},     // the next press is whole
      {false, false, false, false, true},   // and so is its release
  };
  int i = 0;
  for (const Frame& f : frames) {
    Input::BeginFrame();
    Input::FeedPointer({5, 5}, f.fedDown);
    if (f.discard) Input::DiscardPress();
    EXPECT_EQ(Input::GetPointerDown(), f.down) << "frame " << i;
    EXPECT_EQ(Input::GetPointer(), f.held) << "frame " << i;
    EXPECT_EQ(Input::GetPointerUp(), f.up) << "frame " << i;
    ++i;
  }
  // A whole tap inside one frame, discarded: neither edge, but its rhythm counts.
  Input::BeginFrame();
  Input::FeedPointer({5, 5}, true);
  Input::FeedPointer({5, 5}, false);
  Input::DiscardPress();
  EXPECT_FALSE(Input::GetPointerDown());
  EXPECT_FALSE(Input::GetPointerUp());
  EXPECT_TRUE(Input::pressBeganThisFrame());
}
