// Scene changes through the cover fade and through scene calls, the small
// scene helpers and the fixed camera view, with scenes wired in content the
// way designers wire them.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/anim/tweens.h"
#include "engine/content/registry.h"
#include "engine/content/scene_builder.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/ui/button.h"
#include "game/presentation/sc_back_ground.h"
#include "game/presentation/sc_call_scene.h"
#include "game/presentation/sc_world_size_cam_ajust.h"
#include "game/presentation/scene_helpers.h"
#include "tests/game/presentation/presentation_fixture.h"
#include "tests/support/code_scene_source.h"

namespace Storybook {
namespace {

using engine::SceneObject;

// A story scene: its cover fades it in; the button "Jogar" leaves for the
// scene named in `next` through the cover; the end of the fade-in switches
// "Pronto" on.
std::string CoverScene(const std::string& next) {
  // The name of the next scene is spliced into the JSON twice, unescaped, so it must contain no
  // quotes or backslashes. Jogar uses it for leaving through the cover, Chamar for a direct scene
  // call.
  return R"({"objects": [
    {"name": "Capa", "components": [{"type": "Image"},
      {"type": "SC_BackGround", "InitOnStart": true, "FadeIn": 0.5, "FadeOut": 0.5,
       "StartEndEnter": [{"target": "Pronto", "call": "SetActive", "arg": true}]}]},
    {"name": "Pronto", "active": false},
    {"name": "Jogar", "components": [{"type": "Image"}, {"type": "Button", "onClick": [
      {"target": "Capa", "component": "SC_BackGround", "call": "_LoadScene", "arg": ")" +
         next + R"("}]}]},
    {"name": "Chamar", "components": [{"type": "Sc_CallScene", "SceneToCall": ")" +
         next +
         R"("}]}
  ]})";
}

class SceneTransitionTest : public presentationtest::PresentationTest {
 protected:
  void SetUp() override {
    PresentationTest::SetUp();
    auto source = std::make_unique<testsupport::CodeSceneSource>();
    // The runtime takes ownership of the source below, so a plain pointer is kept first for adding
    // scenes later.
    source_ = source.get();
    rt().SetSceneSource(std::move(source));
    MakeChannels();
    click_ = Clip("sounds/whoosh");
  }
  void AddScene(const std::string& name, const std::string& json) {
    // The lambda runs at every load of the scene, long after AddScene has returned, so it holds
    // its own copies of the JSON and the name. Counting each run lets tests tell a reload from a
    // scene that simply stayed.
    source_->Add(name, [this, json, name](std::vector<std::unique_ptr<SceneObject>>& roots) {
      ++builds_[name];
      ASSERT_TRUE(engine::SceneBuilder::BuildScene(nlohmann::json::parse(json), name, roots));
    });
  }
  // Loads directly, without a cover fade, then runs one frame so the scene's components start. A
  // failed assertion leaves only this helper, not the calling test.
  void Load(const std::string& name) {
    ASSERT_TRUE(rt().LoadScene(name));
    Frames(1);
  }
  std::string scene() { return rt().activeScene().name(); }
  SceneObject* Find(const std::string& path) { return rt().activeScene().Find(path); }
  // Looks the cover up again on each call, because a scene change replaces the objects. A
  // reference kept from before a load must not be used after it.
  SC_BackGround& cover() { return *Find("Capa")->GetComponent<SC_BackGround>(); }
  float coverAlpha() { return Find("Capa")->GetComponent<engine::Image>()->color().a; }
  engine::Button& button() { return *Find("Jogar")->GetComponent<engine::Button>(); }

  testsupport::CodeSceneSource* source_ = nullptr;
  std::map<std::string, int> builds_;
  std::shared_ptr<engine::AudioClip> click_;
};

TEST_F(SceneTransitionTest, ACoverFadeLocksTheButtonsCoversTheSceneAndTheNextOneFadesIn) {
  AddScene("Inicio", CoverScene("Fase"));
  AddScene("Fase", CoverScene("Inicio"));
  Load("Inicio");
  EXPECT_NEAR(coverAlpha(), 1, 1e-6f) << "the scene starts covered";
  Seconds(0.6);
  EXPECT_EQ(coverAlpha(), 0.0f);
  EXPECT_TRUE(Find("Pronto")->activeSelf()) << "the end of the fade-in ran its list";

  cover().SomClick = click_;
  rt().time().SetTimeScale(0);  // a paused game leaves through its panel
  button().Press();
  EXPECT_FALSE(button().interactable) << "every button locks at once";
  EXPECT_EQ(PlaysOf("whoosh"), 1);
  // Half of the 0.5 s FadeOut, so the cover stands near 0.5. With the time scale at 0, only a fade
  // on real time can get there.
  Seconds(0.25);
  EXPECT_NEAR(coverAlpha(), 0.5f, 0.06f) << "fades on real time";
  EXPECT_EQ(scene(), "Inicio");
  button().Press();
  EXPECT_EQ(PlaysOf("whoosh"), 1) << "a locked button starts nothing";
  // Stops on the first frame in which the new scene is active, before its fade-in can lower the
  // cover from 1. The limit of 30 frames makes a change that never comes fail below instead of
  // hanging.
  for (int i = 0; i < 30 && scene() == "Inicio"; ++i) Frames(1);
  ASSERT_EQ(scene(), "Fase");
  EXPECT_EQ(builds_["Fase"], 1);
  EXPECT_EQ(coverAlpha(), 1.0f) << "the next scene starts covered";
  EXPECT_FALSE(Find("Pronto")->activeSelf());
  Seconds(0.6);
  EXPECT_EQ(coverAlpha(), 0.0f);
  EXPECT_TRUE(Find("Pronto")->activeSelf());
  EXPECT_TRUE(button().interactable);
}

TEST_F(SceneTransitionTest, LeavingDuringTheFadeInCompletesItFirst) {
  AddScene("Inicio", CoverScene("Fase"));
  AddScene("Fase", CoverScene("Inicio"));
  Load("Inicio");
  // Less than half of the 0.5 s FadeIn, so the cover is still clearly visible when the scene is
  // left.
  Seconds(0.2);
  ASSERT_GT(coverAlpha(), 0.3f);
  cover()._LoadScene("Fase");
  EXPECT_TRUE(Find("Pronto")->activeSelf()) << "the fade-in's end ran at once";
  EXPECT_EQ(coverAlpha(), 0.0f) << "the fade-out starts from the fade-in's end";
  Seconds(0.6);
  EXPECT_EQ(scene(), "Fase");
}

// The first fade-out completes at once and asks for its scene; that request
// wins, since the second fade-out cannot end before the scene is replaced.
TEST_F(SceneTransitionTest, LeavingTwiceDuringOneFadeOutGoesToTheFirstScene) {
  AddScene("Inicio", CoverScene("Fase"));
  AddScene("Fase", CoverScene("Inicio"));
  AddScene("Outra", CoverScene("Inicio"));
  Load("Inicio");
  // Lets the fade-in finish, so that the only fade the second call can interrupt is the fade-out
  // towards Fase.
  Seconds(0.6);
  cover()._LoadScene("Fase");
  Seconds(0.2);
  cover()._LoadScene("Outra");
  // The second call jumped the first fade-out to its end, a full cover, and that end asked for
  // Fase. The next frame makes the change.
  EXPECT_NEAR(coverAlpha(), 1, 1e-6f);
  Frames(1);
  EXPECT_EQ(scene(), "Fase");
  Seconds(1);
  EXPECT_EQ(scene(), "Fase");
  // Reading a missing key of the map creates it with 0, so a scene that was never built compares
  // equal to 0.
  EXPECT_EQ(builds_["Outra"], 0);
}

TEST_F(SceneTransitionTest, TheEmptyNameAndLoadThisSceneReloadTheActiveScene) {
  AddScene("Inicio", CoverScene("Fase"));
  AddScene("Fase", CoverScene("Inicio"));
  Load("Inicio");
  cover().SairScene("");
  Frames(1);
  EXPECT_EQ(builds_["Inicio"], 2);

  // Fetched only after the reload above, which replaced the object that carried the earlier
  // component.
  auto& call = *Find("Chamar")->GetComponent<Sc_CallScene>();
  // The content gave this component "Fase" as SceneToCall. With the flag on, _StartScene
  // overwrites that with the active scene's name, so Inicio is built a third time and Fase not at
  // all.
  call.LoadThisScene = true;
  call._StartScene();
  EXPECT_EQ(call.SceneToCall, "Inicio");
  Frames(1);
  EXPECT_EQ(builds_["Inicio"], 3);
  EXPECT_EQ(builds_["Fase"], 0);
}

TEST_F(SceneTransitionTest, ASceneCallLoadsAtOnceWithTimeRunningAndNoTweensLeft) {
  AddScene("Inicio", CoverScene("Fase"));
  AddScene("Fase", CoverScene("Inicio"));
  Load("Inicio");
  // Long enough to be running still when the scene is called, so a count of 0 afterwards shows
  // that the call removed it. The stopped time serves the same purpose for the time scale.
  engine::Tweens::MoveX(*Find("Pronto"), 5, 10).SetLoops(-1);
  rt().time().SetTimeScale(0);
  auto& call = *Find("Chamar")->GetComponent<Sc_CallScene>();
  call._SetSceneName("Fase");
  call._StartScene();
  // Checked before any frame runs, so these effects belong to the call itself while the old scene
  // is still active.
  EXPECT_EQ(rt().time().timeScale(), 1.0f);
  EXPECT_EQ(engine::Tweens::ActiveCount(), 0);
  EXPECT_TRUE(button().interactable) << "no lock: the change is immediate";
  Frames(1);
  EXPECT_EQ(scene(), "Fase");
}

// A call naming a scene that does not exist (a slip in a level record) leads
// to the stage list with a message, not a child left on a finished game.
TEST_F(SceneTransitionTest, ASceneCallToAMissingSceneGoesToTheStageList) {
  AddScene("Inicio", CoverScene("Fase"));
  AddScene("StageSelect", CoverScene("Inicio"));
  Load("Inicio");
  auto& call = *Find("Chamar")->GetComponent<Sc_CallScene>();
  // No scene of this name was added to the source, while StageSelect was. The fallback needs that
  // scene to exist.
  call._SetSceneName("Basquete_Book_9");
  call._StartScene();
  Frames(1);
  EXPECT_EQ(scene(), "StageSelect");
  EXPECT_TRUE(engine::Log::Contains("Cena 'Basquete_Book_9' não existe; voltando à lista"));
}

TEST_F(SceneTransitionTest, SceneHelpersActWhenCreatedStartedOrCalled) {
  AddScene("Ajudantes", R"({"objects": [
    {"name": "Porta", "active": false},
    {"name": "Janela", "active": false},
    {"name": "Ligar", "components": [{"type": "Sc_ActiveAwake", "GO_ToActive": ["Porta", "Janela"]}]},
    {"name": "Lampada"},
    {"name": "Interruptor", "components": [
      {"type": "Sc_ActiveMe", "MyGameObject": "Lampada", "ToActive": false}]},
    {"name": "Bomba", "components": [{"type": "Sc_DestroyMe", "TimeToDie": 1, "InitOnStart": true}]},
    {"name": "Pedra", "components": [{"type": "Sc_DestroyMe", "TimeToDie": 1}]},
    {"name": "Aviso", "active": false},
    {"name": "Inicio", "components": [{"type": "Sc_ExecuteWhenIStart", "ExecuteWhenStart": [
      {"target": "Aviso", "call": "SetActive", "arg": true},
      {"target": "Interruptor", "component": "Sc_ActiveMe", "call": "_ActiveMe"}]}]},
    {"name": "Sair", "components": [{"type": "Image"}, {"type": "Button"}, {"type": "Sc_Fechar"}]}
  ]})");
  // One load and one frame are enough for the helpers that act on creation and on start. Lampada
  // goes off through a chain: the start list of Inicio calls _ActiveMe on Interruptor, whose
  // ToActive is false.
  Load("Ajudantes");
  EXPECT_TRUE(Find("Porta")->activeSelf());
  EXPECT_TRUE(Find("Janela")->activeSelf());
  EXPECT_TRUE(Find("Aviso")->activeSelf());
  EXPECT_FALSE(Find("Lampada")->activeSelf());

  Seconds(1.1);
  EXPECT_EQ(Find("Bomba"), nullptr);
  ASSERT_NE(Find("Pedra"), nullptr) << "InitOnStart off waits for a call";
  // The argument decides the delay, not the TimeToDie of 1 in the content: Pedra is still there
  // after 0.4 s and gone after 0.6 s.
  Find("Pedra")->GetComponent<Sc_DestroyMe>()->_DestroyMe(0.5f);
  Seconds(0.4);
  EXPECT_NE(Find("Pedra"), nullptr);
  Seconds(0.2);
  EXPECT_EQ(Find("Pedra"), nullptr);

  EXPECT_FALSE(rt().quitRequested());
  // The content gives this button no onClick list, so the request to quit comes from the Sc_Fechar
  // beside it.
  Find("Sair")->GetComponent<engine::Button>()->Press();
  EXPECT_TRUE(rt().quitRequested());
}

// The same world area, 17.5 x 10 units with the defaults, fits whole on every
// screen at one scale in both directions: a wider screen shows more at the
// sides, a narrower or taller one more above and below.
TEST_F(SceneTransitionTest, TheCameraAreaFitsEveryScreenUnstretched) {
  SceneObject& cameraObject = rt().CreateObject("Main Camera");
  // Off the origin on purpose for the checks below: the area must be centred on the camera, so its
  // corners lie 8.75 and 5 units away from (2, 1).
  cameraObject.transform().SetPosition({2, 1, -10});
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  rt().CreateObject("Ajuste").AddComponent<Sc_WorldSizeCamAjust>();
  Frames(1);
  EXPECT_EQ(engine::Camera::main(), &camera);
  struct Case {
    engine::Vec2 screen;
    bool widthFits;  // the area's width, else its height, spans the screen
  };
  // The area's ratio is 17.5 / 10 = 1.75. A 1280x720 screen has about 1.78, so the height decides:
  // 72 pixels per unit, and the area is 1260 pixels wide. A 1024x768 screen has about 1.33, so the
  // width decides: about 58.5 pixels per unit, and the area is about 585 pixels high.
  for (Case c : {Case{{1280, 720}, false}, Case{{1024, 768}, true}, Case{{2520, 1080}, false},
                 Case{{720, 1280}, true}}) {
    SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y);
    engine::Placement toScreen = camera.WorldToScreen(c.screen);
    // Equal factors on both axes mean that nothing is stretched.
    EXPECT_NEAR(toScreen.a, toScreen.d, 1e-4f);
    engine::Vec2 low = toScreen.Apply({2 - 8.75f, 1 - 5});
    engine::Vec2 high = toScreen.Apply({2 + 8.75f, 1 + 5});
    EXPECT_GE(low.x, -1e-3f);
    EXPECT_GE(low.y, -1e-3f);
    EXPECT_LE(high.x, c.screen.x + 1e-3f);
    EXPECT_LE(high.y, c.screen.y + 1e-3f);
    // Fitting inside the screen is not enough, since a tiny area would pass that too. The deciding
    // side must also fill the screen exactly.
    if (c.widthFits)
      EXPECT_NEAR(high.x - low.x, c.screen.x, 1e-2f);
    else
      EXPECT_NEAR(high.y - low.y, c.screen.y, 1e-2f);
  }
}

}  // namespace
}  // namespace Storybook
