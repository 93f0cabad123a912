// A playing tween keeps the window loop at display pace; a paused game's
// scaled tween does not, a real-time one does, and an ended one lets it rest.
#include <gtest/gtest.h>

#include "engine/anim/tween_service.h"
#include "engine/anim/tweens.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "tests/support/runtime_fixture.h"

using namespace engine;

namespace {

class TweenWakeTest : public testsupport::RuntimeTest {};

TEST_F(TweenWakeTest, PlayingTweensAskForEveryFrame) {
  TweenService::Install(rt());
  SceneObject& ball = rt().CreateObject("Ball");
  EXPECT_FALSE(rt().NextWake().everyFrame);
  Tweens::Move(ball, {1, 0, 0}, 0.25f);
  EXPECT_TRUE(rt().NextWake().everyFrame);

  rt().time().SetTimeScale(0);
  EXPECT_FALSE(rt().NextWake().everyFrame) << "a scaled tween stands still while paused";
  TweenHandle fade = Tweens::Value(0, 1, 0.25f, [](float) {});
  fade.SetRealTime(true);
  EXPECT_TRUE(rt().NextWake().everyFrame) << "a real-time tween plays on";
  rt().time().SetTimeScale(1);

  Seconds(0.5);
  EXPECT_FALSE(rt().NextWake().everyFrame) << "every tween has ended";
}

}  // namespace
