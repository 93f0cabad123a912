#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "tests/support/registered_types.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Tests assert on log entries; echoing them would only bury real failures.
  engine::Log::SetEcho(false);
  testsupport::RegisterTypes();
  return RUN_ALL_TESTS();
}
