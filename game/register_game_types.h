#pragma once
// Registers every component and record type of the storybook with the
// content registry. Called once at start-up (and by tests) before any content loads.
namespace Storybook {
void RegisterGameTypes();
}
