#pragma once
// The shared toolbox: delayed and retried callbacks run on a host component,
// frame-time countdowns, lookups by name, index stepping.
#include <functional>
#include <string>

#include "engine/content/type_description.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "game/core/singletons.h"

namespace engine {
class RawImage;
}

namespace Storybook {

class _Func : public _Instance<_Func> {
 public:
  static void Describe(engine::ComponentType<_Func>& type);

  // Starts on Host a routine that waits Tempo seconds of scaled time, then
  // calls Acao once. It stops, calling nothing, when Host's object is
  // switched off or destroyed. Returns at once.
  static void _WaitNDo(engine::Component& Host, float Tempo, std::function<void()> Acao);
  static void _WaitNDo(engine::Component* Host, float Tempo, std::function<void()> Acao);
  // The routine _WaitNDo starts (not started).
  static engine::Routine WaitNDo_Co(float Tempo, std::function<void()> Acao);

  // Calls Function now and, until it returns true, again every Delay seconds
  // of scaled time, in a routine on Host. Without a function: logs
  // "Actio do force é nulo" and starts nothing.
  static void _ForceTo(std::function<bool()> Function, float Delay, engine::Component& Host);
  static void _ForceTo(std::function<bool()> Function, float Delay, engine::Component* Host);
  // The routine _ForceTo starts (not started).
  static engine::Routine Force(std::function<bool()> Function, float Delay);

  // Subtracts this frame's scaled time from Tempo; true when it is now <= 0.
  static bool _Tick(float& Tempo);

  // The switched-on object with that name (or slash-separated path) in the
  // loaded scenes; nothing, after "<name> Não foi encontrado".
  static engine::SceneObject* ProcurarSeExiste(const std::string& NomeDoObjetoBuscado);
  // The child of TransformDoObj with that name, or the descendant at that
  // slash-separated path; nothing, after "<name> Não foi encontrado nos filhos".
  static engine::Transform* ProcurarSeExisteNosFilhos(const std::string& NomeDoObjetoBuscado,
                                                      engine::Transform& TransformDoObj);
  // Whether the word occurs in the text, both upper-cased first.
  static bool ProcurarPalavraNoTexto(const std::string& PalavraProcurada,
                                     const std::string& TextoOndeProcurar);

  // ValorAtual + Add; past either end it jumps to the other end itself.
  static int SelecRotation(int Add, int ValorAtual, int Minimo, int Maximo);
  // ValorAtual + Add, clamped to the range.
  static int SelecRotationNot(int Add, int ValorAtual, int Minimo, int Maximo);
  // Minimo + Maximo - Valor, unchecked.
  static int SelectInverterOrdem(int Valor, int Minimo, int Maximo);

  // Calls Metodo for each direct child of Pai, last child first.
  static void ParaTodosFilhos(engine::SceneObject& Pai,
                              const std::function<void(engine::SceneObject&)>& Metodo);

  // Shows in _RawImagem a new picture decoded from the bytes of an encoded
  // image (it takes that image's size); when they do not decode, a blank
  // Width x Height picture is shown instead.
  static void AlterarImagem(const std::string& ByteImagem, engine::RawImage& _RawImagem,
                            int Width = 2, int Height = 2);

  // Upper case under the rules of the languages the storybook is read in
  // (Latin, Greek and Cyrillic letters; everything else unchanged).
  [[nodiscard]] static std::string UpperCase(const std::string& text);
};

}  // namespace Storybook
