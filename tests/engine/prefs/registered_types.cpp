// These tests build their own types where they need any.
#include "tests/support/registered_types.h"

void testsupport::RegisterTypes() {}
