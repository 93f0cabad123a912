#pragma once
// What the storybook tells the browser page around it (engine/platform/web/page).

namespace engine::WebPage {

/// A frame was drawn and shown (the page counts them, and times the first).
void FrameDrawn();
/// The frames have ended (the app quit or ran its frames).
void Stopped();

}  // namespace engine::WebPage
