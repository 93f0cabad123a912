// The toolbox: waits and retries on a host, frame countdowns, lookups by
// name, word search and index stepping.
#include "game/core/func.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "tests/support/runtime_fixture.h"

namespace Storybook {
namespace {

// Exercises the toolbox on a simulated clock: a test starts a wait or retry on a host component,
// advances frames or seconds, then checks how often and when the callback ran. Host is an empty
// component that gives those routines an owner, and their life depends on its object staying
// switched on. Other tests look up objects by name in the running scene. Word search and index
// stepping are pure functions, tested without the fixture.
class Host : public engine::Component {};

class FuncTest : public testsupport::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    hostObject_ = &rt().CreateObject("Host");
    host_ = &hostObject_->AddComponent<Host>();
  }
  double now() { return rt().time().time(); }
  engine::SceneObject* hostObject_ = nullptr;
  Host* host_ = nullptr;
};

TEST_F(FuncTest, WaitNDoCallsOnceAfterScaledTimeAndHoldsWhilePaused) {
  int calls = 0;
  double calledAt = -1;
  // The wait counts scaled time: 1.0 second passes, the 5 paused seconds add nothing, and the
  // callback comes 1.0 second into the last 1.5, at time 2.0.
  _Func::_WaitNDo(*host_, 2.0f, [&] {
    ++calls;
    calledAt = now();
  });
  EXPECT_EQ(calls, 0) << "returns at once";
  Seconds(1.0);
  rt().time().SetTimeScale(0);
  Seconds(5.0);
  EXPECT_EQ(calls, 0) << "no scaled time passes while paused";
  rt().time().SetTimeScale(1);
  Seconds(1.5);
  EXPECT_EQ(calls, 1);
  EXPECT_NEAR(calledAt, 2.0, 1e-6);
  Seconds(3.0);
  EXPECT_EQ(calls, 1);
}

TEST_F(FuncTest, WaitNDoDiesSilentlyWithItsHost) {
  int calls = 0;
  _Func::_WaitNDo(host_, 0.5f, [&] { ++calls; });
  // Switching the host off ends the wait for good. Switching it on again does not resume it, even
  // after more than the full 0.5 seconds.
  hostObject_->SetActive(false);
  Seconds(1.0);
  hostObject_->SetActive(true);
  Seconds(1.0);
  EXPECT_EQ(calls, 0);

  // A null host is reported as an error and the callback is never kept for later.
  _Func::_WaitNDo(static_cast<engine::Component*>(nullptr), 0.5f, [&] { ++calls; });
  EXPECT_EQ(engine::Log::Entries().back().level, engine::LogLevel::Error);
}

TEST_F(FuncTest, ForceToRetriesEveryDelayUntilTrue) {
  std::vector<double> tries;
  // The first try runs at time 0 inside the call, the next at 0.5 and 1.0. The third returns true,
  // which ends the routine, so none is left running.
  _Func::_ForceTo(
      [&] {
        tries.push_back(now());
        return tries.size() == 3;
      },
      0.5f, *host_);
  ASSERT_EQ(tries.size(), 1u) << "the first try happens inside _ForceTo";
  Seconds(3.0);
  ASSERT_EQ(tries.size(), 3u);
  EXPECT_NEAR(tries[1], 0.5, 1e-6);
  EXPECT_NEAR(tries[2], 1.0, 1e-6);
  EXPECT_EQ(rt().routines().RunningCount(), 0u);

  int once = 0;
  // Success on the first try means no retry follows.
  _Func::_ForceTo([&] { return ++once > 0; }, 0.1f, host_);
  Seconds(1.0);
  EXPECT_EQ(once, 1);
}

TEST_F(FuncTest, ForceToWithoutAFunctionLogsAndStartsNothing) {
  _Func::_ForceTo(nullptr, 0.1f, *host_);
  EXPECT_TRUE(engine::Log::Contains("Actio do force é nulo"));
  EXPECT_EQ(rt().routines().RunningCount(), 0u);
}

TEST_F(FuncTest, TickSubtractsTheFrameTimeAndKeepsGoingBelowZero) {
  // This sets the frame time to 0.1, which both ticks below subtract, since no frame passes
  // between them: 0.05 becomes -0.05, then -0.15.
  rt().Frame(0.1);
  float left = 0.05f;
  EXPECT_TRUE(_Func::_Tick(left));
  EXPECT_NEAR(left, -0.05f, 1e-6f);
  EXPECT_TRUE(_Func::_Tick(left));
  EXPECT_NEAR(left, -0.15f, 1e-6f);
  float more = 1.0f;
  // 1.0 - 0.1 leaves 0.9, still above zero, so the countdown is not over.
  EXPECT_FALSE(_Func::_Tick(more));
}

TEST_F(FuncTest, LookupsByNameFindSwitchedOnObjectsOrLog) {
  engine::SceneObject& parent = rt().CreateObject("Painel");
  engine::SceneObject& text = rt().CreateObject("TX_Text", &parent);
  rt().CreateObject("Icone", &text);
  engine::SceneObject& hidden = rt().CreateObject("Escondido");
  hidden.SetActive(false);

  EXPECT_EQ(_Func::ProcurarSeExiste("Painel"), &parent);
  EXPECT_EQ(_Func::ProcurarSeExiste("Painel/TX_Text"), &text);
  // The object exists but is switched off, which counts as not found and is logged.
  EXPECT_EQ(_Func::ProcurarSeExiste("Escondido"), nullptr);
  EXPECT_TRUE(engine::Log::Contains("Escondido Não foi encontrado"));

  EXPECT_EQ(_Func::ProcurarSeExisteNosFilhos("TX_Text", parent.transform()), &text.transform());
  EXPECT_NE(_Func::ProcurarSeExisteNosFilhos("TX_Text/Icone", parent.transform()), nullptr);
  EXPECT_EQ(_Func::ProcurarSeExisteNosFilhos("Icone", parent.transform()), nullptr)
      << "a grandchild needs its path";
  EXPECT_TRUE(engine::Log::Contains("Icone Não foi encontrado nos filhos"));
}

TEST(FuncWordSearch, IgnoresCaseIncludingAccents) {
  EXPECT_TRUE(_Func::ProcurarPalavraNoTexto("bola", "O MENINO CHUTOU A BOLA"));
  EXPECT_TRUE(_Func::ProcurarPalavraNoTexto("coração", "MEU CORAÇÃO"));
  EXPECT_TRUE(_Func::ProcurarPalavraNoTexto("ESPAÑOL", "habla español"));
  // An empty word is found in any text.
  EXPECT_TRUE(_Func::ProcurarPalavraNoTexto("", "qualquer texto"));
  EXPECT_FALSE(_Func::ProcurarPalavraNoTexto("gato", "cachorro"));
  EXPECT_EQ(_Func::UpperCase("ação ÿ ı \xff"), "AÇÃO Ÿ I \xff") << "bad bytes pass through";
}

TEST(FuncIndexStepping, RotationClampAndMirror) {
  struct Case {
    int add, current, min, max, rotation, clamped;
  };
  // Rotation jumps to the opposite end and drops the excess: 3 + 2 = 5 is above 4 and gives 0, not
  // 1, and 1 - 9 = -8 gives 4. The clamped version stops at the nearer end, so the same sums give
  // 4 and 0.
  const Case cases[] = {
      {1, 4, 0, 4, 0, 4},
      {-1, 0, 0, 4, 4, 0},
      {2, 3, 0, 4, 0, 4},
      {0, 2, 0, 4, 2, 2},
      {3, 3, 0, 4, 0, 4},
      {-9, 1, 0, 4, 4, 0},
      {-3, 1, 0, 4, 4, 0},
      {1, 1, 0, 4, 2, 2},
      // With min > max the lower test runs first (upper first would give 3 and 3).
      {0, 1, 3, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.add) + " from " + std::to_string(c.current));
    EXPECT_EQ(_Func::SelecRotation(c.add, c.current, c.min, c.max), c.rotation);
    EXPECT_EQ(_Func::SelecRotationNot(c.add, c.current, c.min, c.max), c.clamped);
  }
  // Mirroring in 0 to 4 turns 1 into 4 - 1 = 3. The input is not limited to the range, so 7 gives
  // 4 - 7 = -3.
  EXPECT_EQ(_Func::SelectInverterOrdem(1, 0, 4), 3);
  EXPECT_EQ(_Func::SelectInverterOrdem(7, 0, 4), -3);
}

TEST_F(FuncTest, ParaTodosFilhosVisitsChildrenLastFirst) {
  engine::SceneObject& parent = rt().CreateObject("Pai");
  for (const char* name : {"A", "B", "C"}) rt().CreateObject(name, &parent);
  std::vector<std::string> seen;
  // Going from last to first lets the callback destroy its child: removing C leaves the positions
  // of A and B unchanged.
  _Func::ParaTodosFilhos(parent, [&](engine::SceneObject& child) {
    seen.push_back(child.name());
    rt().DestroyNow(child);  // removing the visited child does not skip any
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"C", "B", "A"}));
  // All children are gone by now, so the callback does not run and the count stays at 3.
  _Func::ParaTodosFilhos(parent, [&](engine::SceneObject&) { seen.push_back("none"); });
  EXPECT_EQ(seen.size(), 3u);
}

}  // namespace
}  // namespace Storybook
