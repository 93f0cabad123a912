// Value events hand their value to code listeners in the order added; a
// listener removed by id, even by an earlier listener of the same
// invocation, is not called (its owner may be gone).
#include <gtest/gtest.h>

#include "engine/ui/value_event.h"

using namespace engine;

namespace {

TEST(ValueEventTest, ListenersTakeTheValueAndRemovedOnesAreSkipped) {
  ValueEvent<int> event;
  std::vector<std::string> heard;
  ValueEvent<int>::ListenerId second = 0;
  ValueEvent<int>::ListenerId first = event.AddListener([&](int v) {
    heard.push_back("first:" + std::to_string(v));
    if (v == 2) event.RemoveListener(second);
  });
  second = event.AddListener([&](int v) { heard.push_back("second:" + std::to_string(v)); });
  event.Invoke(1);
  event.Invoke(2);
  event.Invoke(3);
  EXPECT_EQ(heard, (std::vector<std::string>{"first:1", "second:1", "first:2", "first:3"}));
  event.RemoveListener(first);
  event.RemoveListener(12345);  // unknown ids are ignored
  EXPECT_EQ(event.listenerCount(), 0u);
  event.Invoke(4);
  EXPECT_EQ(heard.size(), 4u);
}

}  // namespace
