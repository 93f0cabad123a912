#pragma once
// The component and record types a test executable's tests stand on,
// registered once before the first test (test_main.cpp), so no test lists
// them itself. Each test executable defines it in its folder's
// registered_types.cpp: the types of the libraries it tests.
namespace testsupport {

void RegisterTypes();

}  // namespace testsupport
