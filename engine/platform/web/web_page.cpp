// The browser page as the storybook's platform: the page's canvas is always
// there, the saves live in the page's stored file system (kept in memory and
// stored after each write), and the picture worker runs a thread only in the
// build made for shared memory.
#include "engine/platform/web/web_page.h"

#include <emscripten.h>

#include "engine/platform/sdl/display.h"
#include "engine/prefs/atomic_file.h"
#include "engine/render/raster_worker.h"

// The page's side is engine/platform/web/page/page.js.
EM_JS(void, storybook_store_saves, (), { Module.storeSaves(); });
EM_JS(void, storybook_frame_drawn, (), { Module.frameDrawn(); });
EM_JS(void, storybook_stopped, (), { Module.stopped(); });

namespace engine {

namespace {

// Before main: the first picture may be prepared as soon as the first scene loads.
struct PageSetUp {
  PageSetUp() {
#ifdef __EMSCRIPTEN_PTHREADS__
    RasterWorker::UseThreads(true);
#else
    RasterWorker::UseThreads(false);
#endif
    SetAfterWrite([] { storybook_store_saves(); });
  }
} pageSetUp;

}  // namespace

bool DisplayAvailable() {
  return true;
}

void WebPage::FrameDrawn() {
  storybook_frame_drawn();
}

void WebPage::Stopped() {
  storybook_stopped();
}

}  // namespace engine
