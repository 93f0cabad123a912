// Pop-up panels: growing over a dimming background on real time while the
// game is paused, buttons locked until fully open, interrupted openings and
// closings, the button that opened a panel, the simple panel and the
// message box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/registry.h"
#include "engine/content/scene_builder.h"
#include "engine/core/log.h"
#include "engine/render/image.h"
#include "engine/render/text_label.h"
#include "engine/ui/button.h"
#include "engine/ui/scrollbar.h"
#include "game/core/game_state.h"
#include "game/presentation/message.h"
#include "game/presentation/panel_move.h"
#include "game/presentation/panel_size.h"
#include "tests/game/presentation/presentation_fixture.h"

namespace Storybook {
namespace {

using engine::Button;
using engine::Image;
using engine::SceneObject;
using engine::Vec3;

// Keeps raw pointers to components that the runtime's scene owns, so they are valid only while
// that runtime lives. The four panel events write to a journal, which lets a test check the order
// of events as well as the final state.
class PanelTest : public presentationtest::PresentationTest {
 protected:
  // A win panel: a background at opacity 0, a body designed at scale 1 with
  // a "Continuar" button inside; the game state when asked.
  void Build(bool withBackground = true, bool withGameState = true) {
    MakeChannels();
    click_ = Clip("sounds/click");
    if (withGameState) rt().CreateObject("Estado").AddComponent<Core::_GameState>();
    SceneObject& panelObject = rt().CreateObject("WinPanel");
    if (withBackground) {
      background_ = &rt().CreateObject("Fundo", &panelObject).AddComponent<Image>();
      background_->SetColor({0, 0, 0, 0});
    }
    SceneObject& body = rt().CreateObject("Corpo", &panelObject);
    content_ = &body.AddComponent<Image>();
    SceneObject& next = rt().CreateObject("Continuar", &body);
    next.AddComponent<Image>();
    button_ = &next.AddComponent<Button>();
    button_->onClick.AddListener([this] { ++clicks_; });
    panel_ = &panelObject.AddComponent<_PanelSize>();
    panel_->BackGround = background_;
    panel_->ContentToSize = content_;
    panel_->Click = click_;
    // Each event is logged with the scale and the button state at the moment it fires. The lambda
    // captures name by value, a pointer to a string literal, so it stays valid after the loop.
    // std::to_string prints six decimals, hence texts such as "scale 0.000000".
    for (auto* list :
         {&panel_->_OnInitOpen, &panel_->_OnEndOpen, &panel_->_OnInitClose, &panel_->_OnEndClose}) {
      const char* name = list == &panel_->_OnInitOpen    ? "initOpen"
                         : list == &panel_->_OnEndOpen   ? "endOpen"
                         : list == &panel_->_OnInitClose ? "initClose"
                                                         : "endClose";
      list->Connect([this, name] {
        journal_.push_back(std::string(name) + " scale " + std::to_string(scale()) +
                           (button_->enabled() ? " buttons on" : " buttons off"));
      });
    }
    // The fields and listeners above are set before this frame, so the panel starts with all of
    // them in place. The tests rely on it being closed afterwards, at scale 0.
    Frames(1);  // starts
  }
  float scale() { return content_->transform().localScale().x; }
  float bgAlpha() { return background_->color().a; }
  float timeScale() { return rt().time().timeScale(); }
  // Returns how many times the click listener ran for this one press: 1 when the button accepts
  // it, 0 when it is locked. Measuring the difference lets clicks_ keep counting across presses.
  int Press() {
    int before = clicks_;
    button_->Press();
    return clicks_ - before;
  }

  std::shared_ptr<engine::AudioClip> click_;
  Image* background_ = nullptr;
  Image* content_ = nullptr;
  Button* button_ = nullptr;
  _PanelSize* panel_ = nullptr;
  int clicks_ = 0;
  std::vector<std::string> journal_;
};

TEST_F(PanelTest, WinPanelGrowsOnRealTimeWhileTheGameIsPausedAndItsButtonsWaitForTheEnd) {
  Build();
  EXPECT_EQ(scale(), 0.0f) << "the panel starts closed";
  EXPECT_FALSE(background_->enabled());
  EXPECT_EQ(Press(), 0);
  EXPECT_FALSE(panel_->IsPanelOpen);

  panel_->Open();
  EXPECT_TRUE(panel_->IsPanelOpen);
  EXPECT_EQ(timeScale(), 0.0f) << "the game is paused";
  EXPECT_TRUE(background_->enabled());
  EXPECT_EQ(PlaysOf("click"), 1);

  // Half of the default opening: after 0.25 s the scale is near 0.5 and the alpha near 0.39, half
  // of the final 0.78. The time scale is 0 here, so an animation on scaled time would still be at
  // 0.
  Seconds(0.25);
  EXPECT_NEAR(scale(), 0.5f, 0.05f) << "grows on real time while paused";
  EXPECT_NEAR(bgAlpha(), 0.39f, 0.05f);
  EXPECT_EQ(Press(), 0) << "locked while opening";
  Seconds(0.15);
  EXPECT_LT(scale(), 1.0f);
  EXPECT_EQ(Press(), 0);
  // The waits now add up to 0.5 s, the whole opening. The two extra frames absorb rounding in the
  // frame steps, so the exact comparisons below see the end value.
  Seconds(0.1);
  Frames(2);
  EXPECT_EQ(scale(), 1.0f);
  EXPECT_FLOAT_EQ(bgAlpha(), 0.78f);
  EXPECT_EQ(Press(), 1) << "works once fully open";
  // The order inside each event matters: listeners of the opening's start see the panel at scale 0
  // with buttons off, and those of its end see full size with buttons already on.
  EXPECT_EQ(journal_, (std::vector<std::string>{"initOpen scale 0.000000 buttons off",
                                                "endOpen scale 1.000000 buttons on"}));
  EXPECT_EQ(timeScale(), 0.0f);

  panel_->Close();
  EXPECT_EQ(timeScale(), 1.0f) << "closing resumes the game";
  EXPECT_FALSE(panel_->IsPanelOpen);
  EXPECT_EQ(Press(), 0) << "locked from the start of closing";
  EXPECT_EQ(PlaysOf("click"), 2);
  Seconds(0.55);
  EXPECT_EQ(scale(), 0.0f);
  EXPECT_EQ(bgAlpha(), 0.0f);
  EXPECT_FALSE(background_->enabled());
  EXPECT_EQ(journal_.back(), "endClose scale 0.000000 buttons off");
}

// The pause is asked for only by a panel that changes the game state, in a
// scene that has one; a panel without a background animates its body only.
TEST_F(PanelTest, TimeScaleIsLeftAloneWithoutAGameStateOrWithChangeStateGameOff) {
  struct Case {
    const char* name;
    bool background, gameState, changeState;
    // The expected time scale of the game while the panel is open, not the size of the panel.
    float scaleWhileOpen;
  };
  const Case cases[] = {{"pausing", true, true, true, 0},
                        {"ChangeStateGame off", true, true, false, 1},
                        {"no game state", true, false, true, 1},
                        {"no background", false, true, true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Gives every case a fresh runtime inside a single test. The fixture's own members survive
    // this, so the journal and the background pointer are reset by hand below.
    TearDown();
    SetUp();
    journal_.clear();
    // Build leaves this pointer alone when no background is asked for. Without the reset, the "no
    // background" case would hand the panel an image from the previous runtime.
    background_ = nullptr;
    Build(c.background, c.gameState);
    panel_->ChangeStateGame = c.changeState;
    panel_->Open();
    Seconds(0.6);
    EXPECT_EQ(timeScale(), c.scaleWhileOpen);
    EXPECT_EQ(scale(), 1.0f);
    EXPECT_EQ(Press(), 1);
    panel_->Close();
    // Holds for all four cases: the time scale either returns to 1 on closing or never left it.
    EXPECT_EQ(timeScale(), 1.0f);
    Seconds(0.6);
    EXPECT_EQ(scale(), 0.0f);
    EXPECT_EQ(journal_.back(), "endClose scale 0.000000 buttons off");
  }
}

TEST_F(PanelTest, CloseHalfWayThroughOpeningCompletesTheOpeningFirst) {
  Build();
  panel_->Open();
  Seconds(0.25);
  ASSERT_LT(scale(), 0.9f);
  panel_->Close();
  // Close does all this before any frame runs. The journal holds initOpen from Open, then
  // initClose, then the endOpen of the opening that was cut short.
  ASSERT_EQ(journal_.size(), 3u);
  // rfind with position 0 tests for a prefix. The rest of the entry holds the scale reached half
  // way, which depends on the frame steps.
  EXPECT_EQ(journal_[1].rfind("initClose", 0), 0u);
  EXPECT_EQ(journal_[2], "endOpen scale 1.000000 buttons on") << "jumped to full size first";
  EXPECT_NEAR(bgAlpha(), 0.78f, 1e-4f) << "the background fade was completed too";
  EXPECT_EQ(timeScale(), 1.0f);
  // The end of opening switched the buttons on after the close switched them
  // off, so they stay on while this closing runs.
  EXPECT_TRUE(button_->enabled());
  // The closing runs from full size and not from the half-grown size, so after 0.25 s the body is
  // still partly shown. The next 0.3 s bring the total to 0.55 s, past its end.
  Seconds(0.25);
  EXPECT_GT(scale(), 0.0f);
  EXPECT_LT(scale(), 1.0f);
  Seconds(0.3);
  EXPECT_EQ(scale(), 0.0f);
  EXPECT_EQ(journal_.back(), "endClose scale 0.000000 buttons on");
  EXPECT_FALSE(background_->enabled());
}

TEST_F(PanelTest, OpenDuringClosingCompletesTheCloseAndLeavesTheBackgroundUndrawn) {
  Build();
  panel_->Open();
  Seconds(0.6);
  panel_->Close();
  Seconds(0.25);
  // Drops the entries of the first opening and closing, so index 0 below is the first event of the
  // reopening.
  journal_.clear();
  panel_->Open();
  // Both events fire inside Open: initOpen first, then the endClose of the closing it interrupts.
  // The new opening then grows from scale 0.
  ASSERT_EQ(journal_.size(), 2u);
  EXPECT_EQ(journal_[0].rfind("initOpen", 0), 0u);
  EXPECT_EQ(journal_[1], "endClose scale 0.000000 buttons off") << "snapped closed first";
  EXPECT_FALSE(background_->enabled()) << "the completed fade switched it off after Open did";
  Seconds(0.6);
  EXPECT_EQ(scale(), 1.0f);
  EXPECT_FALSE(background_->enabled());
  EXPECT_TRUE(button_->enabled());
  EXPECT_EQ(journal_.back(), "endOpen scale 1.000000 buttons on");
}

TEST_F(PanelTest, TheButtonThatOpensAPanelIgnoresPressesUntilThePanelHasClosed) {
  Build();
  SceneObject& openerObject = rt().CreateObject("Abrir");
  openerObject.AddComponent<Image>();
  Button& opener = openerObject.AddComponent<Button>();
  opener.onClick.AddListener([this] { panel_->Open(); });
  // Panel is set before the next frame, so the component already knows which panel to follow when
  // it starts.
  openerObject.AddComponent<_ActivePanelClosed>().Panel = panel_;
  Frames(1);

  // Counts the openings that really began, since the panel logs initOpen for each. A press that
  // the opener ignores leaves the count unchanged.
  auto opens = [this] {
    return std::count_if(journal_.begin(), journal_.end(),
                         [](const std::string& s) { return s.rfind("initOpen", 0) == 0; });
  };
  opener.Press();
  EXPECT_EQ(opens(), 1);
  opener.Press();
  Seconds(0.6);
  opener.Press();
  EXPECT_EQ(opens(), 1) << "locked while opening and open";
  panel_->Close();
  Seconds(0.25);
  opener.Press();
  EXPECT_EQ(opens(), 1) << "locked while closing";
  // Together with the 0.25 s above this makes 0.6 s, past the end of the 0.5 s closing.
  Seconds(0.35);
  opener.Press();
  EXPECT_EQ(opens(), 2) << "free again once closed";
}

TEST_F(PanelTest, TheScrollBarIsHeldAtItsTopOnlyWhileThePanelOpens) {
  Build();
  SceneObject& scrollObject = rt().CreateObject("Lista", &content_->object());
  auto& scroll = scrollObject.AddComponent<engine::Scrollbar>();
  // Any value other than 1 will do here: the check for 1 below then proves that the panel moved
  // the bar.
  scroll.SetValue(0.2f);
  panel_->ScrollAntibug = &scroll;
  panel_->Open();
  Frames(2);
  EXPECT_EQ(scroll.value(), 1.0f);
  scroll.SetValue(0.3f);  // the reader drags while it opens
  Frames(1);
  EXPECT_EQ(scroll.value(), 1.0f);
  // Lets the opening finish. The value set next must survive three frames, which shows that the
  // hold has ended and was not merely late.
  Seconds(0.6);
  scroll.SetValue(0.3f);
  Frames(3);
  EXPECT_FLOAT_EQ(scroll.value(), 0.3f) << "free once open";
}

TEST_F(PanelTest, PanelMoveShowsItsBackgroundAndCloseLeavesItShown) {
  // This test builds its own panel instead of calling Build, so it has to make the audio channels
  // itself before clicks can be counted.
  MakeChannels();
  SceneObject& o = rt().CreateObject("Pausa");
  Image& background = rt().CreateObject("Fundo", &o).AddComponent<Image>();
  auto& panel = o.AddComponent<_PanelMove>();
  panel.BackGround = &background;
  panel.Click = Clip("sounds/click");
  Frames(1);
  EXPECT_FALSE(background.enabled());
  panel.Open();
  EXPECT_TRUE(background.enabled());
  panel.Close();
  Frames(1);
  EXPECT_TRUE(background.enabled());
  EXPECT_EQ(PlaysOf("click"), 2);
}

// A pause button and a panel wired in content the way scenes wire them: the
// pause button opens the panel, the panel's own button closes it.
TEST_F(PanelTest, APanelWiredInContentOpensAndClosesFromItsButtons) {
  std::vector<std::unique_ptr<SceneObject>> roots;
  // Pausar refers to Painel, which comes later in the list, and Voltar refers back to its own
  // ancestor. Tempo 0.3 and ValorDestino 0.5 differ from the defaults seen above, so the checks
  // below also show that the content values are used.
  ASSERT_TRUE(engine::SceneBuilder::BuildScene(nlohmann::json::parse(R"({"objects": [
    {"name": "Estado", "components": [{"type": "_GameState"}]},
    {"name": "Pausar", "components": [{"type": "Image"}, {"type": "Button", "onClick": [
      {"target": "Painel", "component": "_PanelSize", "call": "Open"}]},
      {"type": "_ActivePanelClosed", "Panel": "Painel"}]},
    {"name": "Painel", "components": [{"type": "_PanelSize", "Tempo": 0.3, "ValorDestino": 0.5,
      "BackGround": "Painel/Fundo", "ContentToSize": "Painel/Corpo", "CurvaOpen": "easeInOut",
      "CurvaClose": "linear"}],
     "children": [
      {"name": "Fundo", "components": [{"type": "Image", "color": [0, 0, 0, 0]}]},
      {"name": "Corpo", "components": [{"type": "Image"}], "children": [
        {"name": "Voltar", "components": [{"type": "Image"}, {"type": "Button", "onClick": [
          {"target": "Painel", "component": "_PanelSize", "call": "Close"}]}]}]}]}
  ]})"),
                                               "Jogo.json", roots));
  // Ownership of each root passes to the runtime here; the paths looked up below are found in its
  // active scene.
  for (auto& root : roots) rt().Adopt(std::move(root));
  Frames(1);
  auto button = [this](const std::string& path) {
    return rt().activeScene().Find(path)->GetComponent<Button>();
  };
  Image* body = rt().activeScene().Find("Painel/Corpo")->GetComponent<Image>();
  Image* dim = rt().activeScene().Find("Painel/Fundo")->GetComponent<Image>();

  button("Pausar")->Press();
  EXPECT_EQ(rt().time().timeScale(), 0.0f);
  button("Painel/Corpo/Voltar")->Press();
  // Just past the 0.3 s given by Tempo. The dimming must then stand at 0.5, the ValorDestino of
  // the content.
  Seconds(0.35);
  EXPECT_EQ(body->transform().localScale().x, 1.0f);
  EXPECT_FLOAT_EQ(dim->color().a, 0.5f);
  EXPECT_EQ(rt().time().timeScale(), 0.0f) << "the early press did nothing";
  // Ignored because the panel is open. The press on Voltar that follows is accepted now that the
  // opening has ended, and it resumes time at once.
  button("Pausar")->Press();
  button("Painel/Corpo/Voltar")->Press();
  EXPECT_EQ(rt().time().timeScale(), 1.0f);
  button("Pausar")->Press();
  EXPECT_EQ(rt().time().timeScale(), 1.0f) << "the pause button waits for the closing";
  Seconds(0.35);
  EXPECT_EQ(body->transform().localScale().x, 0.0f);
  button("Pausar")->Press();
  EXPECT_EQ(rt().time().timeScale(), 0.0f);
}

class MessageTest : public presentationtest::PresentationTest {
 protected:
  // The children carry the exact names the message box looks for, and exist before the component
  // is added. No frame is run here, so each test decides when the box starts.
  SceneObject& Box(bool withBackground = true) {
    SceneObject& o = rt().CreateObject("Mensagem");
    text_ = &rt().CreateObject("TX_Text", &o).AddComponent<engine::TextLabel>();
    if (withBackground) background_ = &rt().CreateObject("IM_Background", &o).AddComponent<Image>();
    message_ = &o.AddComponent<_Message>();
    return o;
  }
  engine::TextLabel* text_ = nullptr;
  Image* background_ = nullptr;
  _Message* message_ = nullptr;
};

TEST_F(MessageTest, TheBoxHidesHalfASecondOfScaledTimeAfterTheStart) {
  SceneObject& box = Box();
  Frames(1);
  EXPECT_FALSE(text_->enabled());
  EXPECT_FALSE(background_->enabled());
  EXPECT_EQ(_Message::TX_Text.Get(), text_);
  rt().time().SetTimeScale(0);
  Seconds(1);
  EXPECT_TRUE(box.activeSelf()) << "the wait is on scaled time";
  rt().time().SetTimeScale(1);
  // Only scaled time counts, so the paused second adds nothing. This stays just short of the half
  // second, and the next 0.1 s crosses it.
  Seconds(0.45);
  EXPECT_TRUE(box.activeSelf());
  Seconds(0.1);
  EXPECT_FALSE(box.activeSelf());
}

TEST_F(MessageTest, AMessageShowsFadesOutAndThenTheNextIsAccepted) {
  SceneObject& box = Box();
  Seconds(1);
  ASSERT_FALSE(box.activeSelf());
  // The box is inactive at this point, and the call itself switches it on. The second argument
  // colours the background and the third the text; both keep their colour but start at alpha 0.
  message_->EnviarMensagem("Olá", engine::Color{0, 0, 1, 1}, engine::Color{1, 1, 0, 1});
  EXPECT_TRUE(box.activeSelf());
  EXPECT_EQ(text_->text(), "Olá");
  EXPECT_EQ(text_->color(), (engine::Color{1, 1, 0, 0})) << "starts transparent in its colour";
  EXPECT_EQ(background_->color(), (engine::Color{0, 0, 1, 0}));
  message_->EnviarMensagem("Outra", std::nullopt);
  EXPECT_EQ(text_->text(), "Olá") << "ignored while one is shown";
  Seconds(0.5);
  EXPECT_EQ(text_->color().a, 1.0f);
  // Three seconds after the call the whole show and fade are over, the box is off and enviando is
  // false, so the next message is taken.
  Seconds(2.5);
  EXPECT_FALSE(box.activeSelf());
  EXPECT_FALSE(message_->enviando());
  message_->EnviarMensagem("Outra", std::nullopt);
  EXPECT_EQ(text_->text(), "Outra");
}

TEST_F(MessageTest, AMissingChildIsReportedAndNothingBreaks) {
  SceneObject& box = Box(false);
  Frames(1);
  // The log names the child that was not found. The message sent next must still run its course
  // and hide the box, with only the text to show.
  EXPECT_TRUE(engine::Log::Contains("IM_Background Não foi encontrado nos filhos"));
  message_->EnviarMensagem("Olá", std::nullopt);
  Seconds(4);
  EXPECT_FALSE(box.activeSelf());
}

}  // namespace
}  // namespace Storybook
