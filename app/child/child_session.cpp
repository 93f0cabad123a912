#include "app/child/child_session.h"

#include <cstdio>
#include <memory>

#include "app/child/child_eyes.h"
#include "app/child/child_hand.h"
#include "app/child/child_model.h"
#include "app/child/game_child.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/platform/headless/script_runner.h"

namespace child {
namespace {

constexpr const char* kWin = "Interface/Paineis/Vitoria/Conteudo/Continuar";
constexpr const char* kTryAgain = "Interface/Paineis/Derrota/Conteudo/DeNovo";
constexpr const char* kGoOn = "Interface/Paineis/Pausa/Conteudo/Continuar";
// Far beyond any level's clock: a try that never ends counts as lost.
constexpr double kLongestTry = 400;
constexpr double kShotEvery = 0.5;

// What the try's end shows: the score or the tries left, for tuning a level.
void Report(const ChildEyes& eyes, int tryNumber, const char* result) {
  std::string shown;
  for (const char* label : {"Interface/Pontos/Texto", "Interface/Tentativas/Texto"})
    if (std::string text = eyes.TextOf(label); !text.empty()) shown += " " + text;
  engine::Log::Info("The child " + std::string(result) + " try " + std::to_string(tryNumber) + ":" +
                    shown);
}

}  // namespace

std::unique_ptr<GameChild> ChildForScene(const std::string& scene) {
  if (scene.starts_with("Basquete_Game_")) return BasketballChild();
  if (scene.starts_with("Veduvad_Game_")) return DanceChild();
  if (scene.starts_with("Dazodoruz_Game_")) return PairsChild();
  if (scene.starts_with("Runner_Game_")) return RunnerChild();
  return nullptr;
}

ChildOutcome PlayAsChild(engine::Runtime& runtime, engine::RenderService& render,
                         engine::ScriptPorts& ports, std::uint32_t seed, int mostTries,
                         double frameSeconds,
                         const std::optional<std::filesystem::path>& screenshots) {
  const ChildEyes eyes(runtime, render);
  ChildModel model(seed, eyes.screen());
  ChildHand hand;
  const std::string scene = runtime.activeScene().name();
  std::unique_ptr<GameChild> game = ChildForScene(scene);
  ChildOutcome outcome{false, 1};
  if (!game) return {false, 0};
  engine::Ref<engine::SceneObject> mark = eyes.SceneMark();
  double now = 0, tryStart = 0, panelTapAt = -1, nextShot = 0;
  int shot = 0;
  if (screenshots) std::filesystem::create_directories(*screenshots);
  bool retrying = false, panelSeen = false;
  while (!runtime.quitRequested()) {
    // A frame first: a scene just loaded shows what it starts with only
    // after its starts have run.
    const Finger& finger = hand.Step(now);
    ports.FeedFrame(finger.at, finger.down);
    runtime.Frame(frameSeconds);
    now += frameSeconds;
    if (screenshots && now >= nextShot) {
      char name[32];
      std::snprintf(name, sizeof name, "child_%04d.png", shot++);
      if (!ports.Screenshot(*screenshots / name))
        engine::Log::Warning("No screenshot of the child");
      nextShot += kShotEvery;
    }
    if (!mark) {
      // The level loaded again: a new try, with nothing carried over.
      mark = eyes.SceneMark();
      if (retrying) ++outcome.tries;
      retrying = false;
      game = ChildForScene(scene);
      hand.Forget();
      tryStart = now;
    }
    if (eyes.Pressable(kWin)) {
      outcome.won = true;
      Report(eyes, outcome.tries, "won");
      return outcome;
    }
    const bool lost = eyes.Pressable(kTryAgain);
    if (lost && !panelSeen) Report(eyes, outcome.tries, "lost");
    if (lost && outcome.tries >= mostTries) return outcome;
    if (lost || eyes.Pressable(kGoOn)) {
      // A panel: the child drops what it was doing and taps the green button
      // once it sees it (again when a tap did not take).
      if (!panelSeen || (hand.idle() && now > panelTapAt + 1.0)) {
        hand.Forget();
        panelTapAt = now + model.Reaction();
        if (auto at = eyes.PointOf(lost ? kTryAgain : kGoOn))
          hand.Tap(panelTapAt, model.PressAt(*at));
        retrying = lost;
        panelSeen = true;
      }
    } else if (now - tryStart > kLongestTry) {
      engine::Log::Warning("The child's try ran past " + std::to_string(kLongestTry) + " s");
      return outcome;
    } else {
      panelSeen = false;
      game->Look(now, eyes, hand, model);
    }
  }
  return outcome;
}

}  // namespace child
