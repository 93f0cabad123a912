#pragma once
// Registers every component and record type of the storybook with the
// content registry. Called once at start-up, before any content loads (each
// test executable does the same in its registered_types.cpp).
namespace Storybook {
void RegisterGameTypes();
}
