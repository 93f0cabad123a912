// Pause state, the state machines, named events, the time-scale component
// and the difficulty button.
#include "game/core/game_state.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/registry.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "game/core/event_m.h"
#include "game/core/model_enum_default.h"
#include "game/core/state_machine_class.h"
#include "game/core/state_machine_simple.h"
#include "game/core/time_scale.h"
#include "tests/support/runtime_fixture.h"

namespace Storybook {
namespace {

using Core::GameState;

// Exercises an enum-indexed state machine on its own through a journal of callbacks, then runs
// components in a runtime and reads their effect from the time scale, the log or a journal. The
// simple machine takes plain ints at construction and in _AddActions but enum values in
// _ChangeState, so the order here matters: Red is 0, Yellow 1, Green 2. Some components keep their
// current value or instance in static members, which outlive the objects of a single test.
enum class Light { Red, Yellow, Green };

TEST(StateMachineSimple, LeaveThenMoveThenEnterEvenForTheSameState) {
  _StateMachineSimple<Light> machine(1);
  EXPECT_EQ(machine._CurrentState(), Light::Yellow);

  std::vector<std::string> journal;
  // Builds a callback that records its label with the state the machine holds at the moment of the
  // call, so leaveYellow@1 shows that leaving happens before the move and enterGreen@2 that
  // entering happens after it. The label is captured by copy because the callback outlives this
  // call.
  auto note = [&](std::string what) {
    return [&journal, what, &machine] {
      journal.push_back(what + "@" + std::to_string(static_cast<int>(machine._CurrentState())));
    };
  };
  machine._AddActions(1, note("enterYellow"), note("leaveYellow"));
  machine._AddActions(2, note("enterGreen"), nullptr);  // a state without a leave callback
  machine._ChangeState(Light::Green);
  machine._ChangeState(Light::Green);
  machine._ChangeState(Light::Red);  // Red has no entries at all
  machine._ChangeState(Light::Yellow);
  machine._ChangeState(Light::Yellow);
  // Traced: Yellow to Green gives the first two entries, Green again only enters because it has no
  // leave callback, Red adds nothing, Yellow enters, and Yellow again leaves and enters.
  EXPECT_EQ(journal, (std::vector<std::string>{"leaveYellow@1", "enterGreen@2", "enterGreen@2",
                                               "enterYellow@1", "leaveYellow@1", "enterYellow@1"}));

  machine._AddActions(1, note("enterYellow2"), nullptr);  // replaces both
  journal.clear();
  machine._ChangeState(Light::Green);
  machine._ChangeState(Light::Yellow);
  // No leaveYellow appears on the way to Green, since the nullptr passed above also dropped the
  // old leave callback.
  EXPECT_EQ(journal, (std::vector<std::string>{"enterGreen@2", "enterYellow2@1"}));
}

class GameStateTest : public testsupport::RuntimeTest {
 protected:
  float scale() { return rt().time().timeScale(); }
};

TEST_F(GameStateTest, PauseAndPlayDriveTheTimeScaleFromStartOn) {
  engine::SceneObject& o = rt().CreateObject("Estado");
  auto& state = o.AddComponent<Core::_GameState>();
  EXPECT_EQ(Core::_GameState::_.Get(), &state);
  EXPECT_EQ(state.StateNow._CurrentState(), GameState::Playing);

  state._ChangeState(GameState::Pause);
  EXPECT_EQ(scale(), 1.0f) << "before its start the machine moves without touching time";
  state._ChangeState(GameState::Playing);

  Frames(1);
  struct Step {
    GameState to;
    float scale;
  };
  // Asking again for the current state still ends in that state's scale.
  const Step steps[] = {{GameState::Pause, 0}, {GameState::Playing, 1}, {GameState::Pause, 0},
                        {GameState::Pause, 0}, {GameState::Playing, 1}, {GameState::Playing, 1}};
  for (const Step& s : steps) {
    state._ChangeState(s.to);
    EXPECT_EQ(state.StateNow._CurrentState(), s.to);
    EXPECT_EQ(scale(), s.scale);
  }
}

TEST_F(GameStateTest, NamedEventsRunInOrderAndIgnoreUnknownNames) {
  rt().CreateObject("Eventos").AddComponent<Core::_EventM>();
  std::vector<std::string> ran;
  // The returned id is the handle for removing this one action; the second action's id is not kept
  // because it stays registered.
  auto first = Core::_EventM::_AddAction("Gol", [&] { ran.push_back("first"); });
  Core::_EventM::_AddAction("Gol", [&] { ran.push_back("second"); });
  Core::_EventM::_CallEvent("Gol");
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));

  Core::_EventM::_RemoveAction("Gol", first);
  Core::_EventM::_RemoveAction("Nunca", first);
  Core::_EventM::_CallEvent("Gol");
  Core::_EventM::_CallEvent("Nunca");
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "second"}));
  EXPECT_TRUE(engine::Log::Entries().empty()) << "unknown names are ignored silently";
}

TEST_F(GameStateTest, NamedEventsWithoutARegistryAreLoggedNotCrashed) {
  engine::SceneObject& o = rt().CreateObject("Eventos");
  o.AddComponent<Core::_EventM>();
  // Creating the component and then destroying it covers a registry that has gone away, not just
  // one that never existed.
  rt().DestroyNow(o);
  int ran = 0;
  // An id of 0 means nothing was registered.
  EXPECT_EQ(Core::_EventM::_AddAction("Gol", [&] { ++ran; }), 0u);
  Core::_EventM::_CallEvent("Gol");
  EXPECT_EQ(ran, 0);
  // One message comes from _AddAction and one from _CallEvent.
  EXPECT_EQ(engine::Log::Count("Não existe _EventM na cena"), 2);
}

TEST_F(GameStateTest, TimeScaleComponentAndDifficultyButtonServeEventLists) {
  engine::SceneObject& o = rt().CreateObject("Botao");
  auto& timeScale = o.AddComponent<TimeScale>();
  auto& button = o.AddComponent<Model_EnumDefault>();
  button.BTMyValue = Model_EnumDefault::eModelo::Dificil;

  engine::EventList press;
  // Adds a call described by type name, operation name and argument, so Invoke has to reach the
  // component through those names rather than through a direct C++ call.
  auto call = [&](engine::Component& target, const char* type, const char* op,
                  engine::CallArgument argument) {
    press.AddPersistentCall({nullptr, &target, type, op, std::move(argument)});
  };
  call(timeScale, "TimeScale", "_ActiveTimeScale", false);
  // The argument is empty because _Set takes its value from the button's own BTMyValue.
  call(button, "Model_EnumDefault", "_Set", {});
  press.Invoke();
  EXPECT_EQ(scale(), 0.0f);
  EXPECT_EQ(Model_EnumDefault::_Current, Model_EnumDefault::eModelo::Dificil);

  timeScale._SetTimeScaleValue(0.25f);
  EXPECT_EQ(scale(), 0.25f);
  // Switching on gives 1, not the 0.25 set just before.
  timeScale._ActiveTimeScale(true);
  EXPECT_EQ(scale(), 1.0f);
  // _Current is static, so it is put back for whatever test runs next.
  Model_EnumDefault::_Current = Model_EnumDefault::eModelo::Facil;
}

// Writes each lifecycle call to a journal owned by the test, as in "A:prepare". It holds the
// journal by reference, so the journal must outlive any call the machine makes on the state.
class CountingState : public _BaseStateClass {
 public:
  explicit CountingState(std::vector<std::string>& journal, std::string name)
      : journal_(journal), name_(std::move(name)) {}
  void PrepareState() override { journal_.push_back(name_ + ":prepare"); }
  void UpdateState() override { journal_.push_back(name_ + ":update"); }
  void DestroyState() override { journal_.push_back(name_ + ":destroy"); }

 private:
  std::vector<std::string>& journal_;
  std::string name_;
};

TEST_F(GameStateTest, ClassStateMachineRunsTheSharedCurrentState) {
  engine::SceneObject& arrow = rt().CreateObject("Seta");
  engine::SceneObject& o = rt().CreateObject("Maquina");
  auto& machine = o.AddComponent<_StateMachineClass>();
  machine.SetaSair = &arrow;
  std::vector<std::string> journal;

  Frames(1);
  EXPECT_FALSE(arrow.activeSelf()) << "the exit arrow is switched off at start";
  auto a = std::make_shared<CountingState>(journal, "A");
  machine.ChangeState(a);
  EXPECT_EQ(a->owner.Get(), &machine);
  Frames(2);
  // B is replaced before a frame passes, so it goes from prepare to destroy without an update.
  machine.ChangeState(std::make_shared<CountingState>(journal, "B"));
  // Passing nullptr destroys B and empties the shared currentState, so the frame that follows adds
  // nothing to the journal and no state is left behind with a reference to this test's local
  // journal.
  machine.ChangeState(nullptr);
  Frames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"A:prepare", "A:update", "A:update", "A:destroy",
                                               "B:prepare", "B:destroy"}));
  EXPECT_EQ(_StateMachineClass::currentState, nullptr);
}

}  // namespace
}  // namespace Storybook
