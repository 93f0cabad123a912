#pragma once
// Whether the scene on screen is the one the reader is playing: not while a
// change of scene is under way, nor while the scene's cover still shows.
// Input and the back key ask, so that a press meant for one screen never acts
// on the next.
namespace Storybook {

// A load was asked for (at once, or after the cover's fade) and the scene
// has not changed yet.
[[nodiscard]] bool SceneChangeUnderWay();
// The active scene's cover is drawn at any opacity: it is fading in or out.
[[nodiscard]] bool SceneCovered();

}  // namespace Storybook
