#pragma once
// A read-only window into the running storybook for the page's browser test
// and benchmark: they find where to touch and what the screen shows through
// it, and touch the page as a reader would.
namespace engine {

class Runtime;
class RenderService;

namespace WebProbe {

/// The storybook the probe answers about (the page's main loop sets it).
void Attach(Runtime& runtime, RenderService& render);

}  // namespace WebProbe
}  // namespace engine
