/*
 * Fills the registry with the core enums, pairing each listed value with a text name, and with the
 * core component types. The pairs are written out by hand, so a new enumerator stays unregistered
 * until it is added here.
 */
#include "game/core/register_core_types.h"

#include "game/core/event_m.h"
#include "game/core/func.h"
#include "game/core/game_state.h"
#include "game/core/imortal_systems.h"
#include "game/core/model_enum_default.h"
#include "game/core/state_machine_class.h"
#include "game/core/time_scale.h"
#include "game/core/timers/timer_clock.h"

namespace Storybook {

void RegisterCoreTypes(engine::Registry& registry) {
  // GameState is the parameter type of the _ChangeState operation that _GameState describes.
  registry.Enum<Core::GameState>(
      "GameState", {{"Playing", Core::GameState::Playing}, {"Pause", Core::GameState::Pause}});
  // BTMyValue, a described field of Model_EnumDefault, has this type.
  registry.Enum<Model_EnumDefault::eModelo>("Model_EnumDefault.eModelo",
                                            {{"Facil", Model_EnumDefault::eModelo::Facil},
                                             {"Medio", Model_EnumDefault::eModelo::Medio},
                                             {"Dificil", Model_EnumDefault::eModelo::Dificil}});
  // The two timer enums are registered without _TimerClock, which is not a component and has no
  // Describe.
  registry.Enum<_eTimeType>("_eTimeType",
                            {{"Seconds", _eTimeType::Seconds},
                             {"SecondsAndMinutes", _eTimeType::SecondsAndMinutes},
                             {"SecondsAndMinutesAndhours", _eTimeType::SecondsAndMinutesAndhours}});
  registry.Enum<_eTimeDirection>("_eTimeDirection", {{"CountUp", _eTimeDirection::CountUp},
                                                     {"CountDown", _eTimeDirection::CountDown}});

  registry.Add<_ImortalSystems, _Func, Core::_GameState, Core::_EventM, TimeScale,
               _StateMachineClass, Model_EnumDefault>();
}

}  // namespace Storybook
