#pragma once
// A record of every frame the window shows, for the scripted window check
// (tools/window_check.sh). Off unless its environment variables are set:
//   STORYBOOK_WINDOW_TRACE=FILE  one line per shown frame: seconds since the
//       first frame, frame number, letters shown in all labels, pointer held
//       (0/1), the probe's count, then the process's CPU seconds (all
//       threads), its wake-ups (voluntary switches) and resident MiB so far,
//       and the frame's screens filled and geometry calls;
//   STORYBOOK_PROBE="X,Y,W,H,R,G,B"  counts the pixels of that colour in the
//       box (pixels from the top left) of every shown frame;
//   STORYBOOK_FRAME_GRAB=DIR  keeps as PNG the probed frames where the probe
//       counted something, the pointer is held or was in the last 40
//       frames (a page settling), and every 30th.
#include <memory>

#include "engine/core/runtime.h"
#include "engine/render/render_service.h"

namespace app {

/// Starts the record on the window's render service when asked to; the
/// returned object ends it (null when not asked).
[[nodiscard]] std::shared_ptr<void> StartWindowTrace(engine::Runtime& runtime,
                                                     engine::RenderService& render);

}  // namespace app
