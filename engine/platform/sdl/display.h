#pragma once
// Whether the platform can show a window at all.

namespace engine {

/// True when a window can be opened: on a desktop, when a display server is
/// named; in a browser page, always (the page's canvas).
[[nodiscard]] bool DisplayAvailable();

}  // namespace engine
