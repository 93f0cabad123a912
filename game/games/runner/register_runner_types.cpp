#include "game/games/runner/register_runner_types.h"

#include "engine/content/registry.h"
#include "game/games/runner/zerar_pontos.h"

namespace Storybook {

void RegisterRunnerTypes(engine::Registry& registry) {
  registry.Add<_ZerarPontos>();
}

}  // namespace Storybook
