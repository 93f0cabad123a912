#include <gtest/gtest.h>

#include "engine/core/log.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Tests assert on log entries; echoing them would only bury real failures.
  engine::Log::SetEcho(false);
  return RUN_ALL_TESTS();
}
