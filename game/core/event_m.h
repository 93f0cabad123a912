#pragma once
// Named events of the scene: code adds callbacks under a name and calls the
// name; the registry dies with its scene.
#include <functional>
#include <map>
#include <string>

#include "engine/content/event_list.h"
#include "engine/content/type_description.h"
#include "game/core/singletons.h"

namespace Core {

class _EventM : public Storybook::_ResetedInstance<_EventM> {
 public:
  static void Describe(engine::ComponentType<_EventM>& type);

  using ActionId = engine::EventList::ListenerId;

  // Event name (exact comparison) to its event list.
  std::map<std::string, engine::EventList> Dc_Eventos;

  // Adds DelegateE under NomeEvento (creating the entry on first use) in the
  // scene's registry; the id removes exactly this callback again. 0 when the
  // scene has no _EventM.
  static ActionId _AddAction(const std::string& NomeEvento, std::function<void()> DelegateE);
  // Removes that callback; an unknown name or id is ignored.
  static void _RemoveAction(const std::string& NomeEvento, ActionId DelegateE);
  // Runs the event's callbacks in the order added; an unknown name is ignored.
  static void _CallEvent(const std::string& NomeEvento);
};

}  // namespace Core
