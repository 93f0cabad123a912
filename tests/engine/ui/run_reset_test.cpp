// A second run in one process starts clean: input held or typed in the first
// run is gone once the next runtime is made, with no reset written by hand.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/runtime.h"
#include "engine/ui/input.h"

using engine::Input;

TEST(RunReset, ANewRuntimeStartsWithNothingHeldOrTyped) {
  auto first = std::make_unique<engine::Runtime>();
  Input::BeginFrame();
  Input::FeedPointer({40, 50}, true);
  Input::FeedKeyDown(engine::Key::Return);
  Input::FeedText("abc");
  ASSERT_TRUE(Input::GetPointer());
  first.reset();

  auto second = std::make_unique<engine::Runtime>();
  EXPECT_FALSE(Input::GetPointer());
  EXPECT_FALSE(Input::GetPointerDown());
  EXPECT_FALSE(Input::GetKeyDown(engine::Key::Return));
  EXPECT_TRUE(Input::typedText().empty());
}
