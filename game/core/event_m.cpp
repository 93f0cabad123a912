#include "game/core/event_m.h"

#include "engine/content/registry.h"
#include "engine/core/log.h"

namespace Core {
namespace {

// The registry of the scene's instance; logged when the scene has none.
_EventM* SceneEvents(const std::string& NomeEvento) {
  _EventM* events = _EventM::_.Get();
  if (!events) engine::Log::Error("Não existe _EventM na cena para o evento " + NomeEvento);
  return events;
}

}  // namespace

_EventM::ActionId _EventM::_AddAction(const std::string& NomeEvento,
                                      std::function<void()> DelegateE) {
  _EventM* events = SceneEvents(NomeEvento);
  if (!events) return 0;
  return events->Dc_Eventos[NomeEvento].AddListener(std::move(DelegateE));
}

void _EventM::_RemoveAction(const std::string& NomeEvento, ActionId DelegateE) {
  _EventM* events = SceneEvents(NomeEvento);
  if (!events) return;
  if (auto it = events->Dc_Eventos.find(NomeEvento); it != events->Dc_Eventos.end())
    it->second.RemoveListener(DelegateE);
}

void _EventM::_CallEvent(const std::string& NomeEvento) {
  _EventM* events = SceneEvents(NomeEvento);
  if (!events) return;
  auto it = events->Dc_Eventos.find(NomeEvento);
  if (it == events->Dc_Eventos.end()) return;
  // Invoke runs over a copy, so a callback may change this list.
  it->second.Invoke();
}

void _EventM::Describe(engine::ComponentType<_EventM>& type) {
  type.Name("_EventM");
}

}  // namespace Core
