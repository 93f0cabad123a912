/*
 * Gives game code timed callbacks, lookups, index stepping and text matching. The callback
 * starters check their arguments and then hand a coroutine to a host component, which runs it; the
 * pointer overloads add a null check and forward to the reference ones. Text matching passes both
 * sides through UpperCase, which decodes UTF-8, maps one code point at a time and encodes it
 * again.
 */
#include "game/core/func.h"

#include <cstdint>

#include "engine/content/registry.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace Storybook {
namespace {

// Decoding yields at most 21 bits, so no decoded character can equal this marker.
constexpr char32_t kMalformed = 0xFFFFFFFF;

// Decodes one UTF-8 sequence at `at`; a malformed byte is taken as itself
// (returned with length 1) so odd input passes through unchanged.
char32_t DecodeAt(const std::string& s, std::size_t at, std::size_t& length) {
  length = 1;
  const auto b0 = static_cast<unsigned char>(s[at]);
  if (b0 < 0x80) return b0;
  const std::size_t extra = (b0 >= 0xC2 && b0 <= 0xDF)   ? 1
                            : (b0 >= 0xE0 && b0 <= 0xEF) ? 2
                            : (b0 >= 0xF0 && b0 <= 0xF4) ? 3
                                                         : 0;
  // Stray continuation bytes, invalid lead bytes and sequences cut off by the end of the text stop
  // here, before any read past the end.
  if (extra == 0 || at + extra >= s.size()) return kMalformed;
  // Keeps the lead byte's payload: 5, 4 or 3 bits for 1, 2 or 3 further bytes. For "é" (C3 A9)
  // this gives 3, and the loop makes (3 << 6) | 0x29 = 0xE9.
  char32_t cp = b0 & (0x3F >> extra);
  for (std::size_t i = 1; i <= extra; ++i) {
    const auto b = static_cast<unsigned char>(s[at + i]);
    if ((b & 0xC0) != 0x80) return kMalformed;
    cp = (cp << 6) | (b & 0x3F);
  }
  // Set only on success; the early returns leave 1, so the caller moves on by a single byte.
  length = extra + 1;
  return cp;
}

void Encode(char32_t cp, std::string& out) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// Maps one code point to one code point, so "ß", whose capital form is usually two letters, stays
// as it is. The single cases stand before the ranges that would otherwise catch them.
char32_t Upper(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - 0x20;
  if (c < 0x80) return c;
  if (c == 0xB5) return 0x39C;                               // micro sign
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;  // à..þ
  if (c == 0xFF) return 0x178;                               // ÿ
  if (c == 0x131) return U'I';                               // dotless i
  if (c == 0x17F) return U'S';                               // long s
  // Capitals are even here and the small letter follows: 0x101 becomes 0x100. Dotless i (0x131)
  // lies in this range and has to be handled earlier.
  if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return c & ~char32_t{1};
  // Here capitals are odd, so an even code steps back by one: 0x13A becomes 0x139.
  if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c & 1) ? c : c - 1;
  // Must precede the Greek range, where subtracting 0x20 would give 0x3A2, which is not a letter.
  if (c == 0x3C2) return 0x3A3;                   // final sigma
  if (c >= 0x3B1 && c <= 0x3CB) return c - 0x20;  // Greek
  if (c >= 0x430 && c <= 0x44F) return c - 0x20;  // Cyrillic
  if (c >= 0x450 && c <= 0x45F) return c - 0x50;
  return c;
}

}  // namespace

void _Func::_WaitNDo(engine::Component& Host, float Tempo, std::function<void()> Acao) {
  Host.StartRoutine(WaitNDo_Co(Tempo, std::move(Acao)), "WaitNDo_Co");
}

void _Func::_WaitNDo(engine::Component* Host, float Tempo, std::function<void()> Acao) {
  if (!Host) {
    engine::Log::Error("_WaitNDo sem componente para esperar");
    return;
  }
  _WaitNDo(*Host, Tempo, std::move(Acao));
}

// The parameters are taken by value so that the suspended coroutine owns them after the starter
// has returned; references could dangle.
engine::Routine _Func::WaitNDo_Co(float Tempo, std::function<void()> Acao) {
  co_await engine::WaitSeconds(Tempo);
  // An empty callback is allowed and makes this a plain wait; calling it would throw.
  if (Acao) Acao();
}

void _Func::_ForceTo(std::function<bool()> Function, float Delay, engine::Component& Host) {
  if (!Function) {
    engine::Log::Error("Actio do force é nulo");
    return;
  }
  // Force calls Function without testing it, so the empty check has to come before this.
  Host.StartRoutine(Force(std::move(Function), Delay), "Force");
}

void _Func::_ForceTo(std::function<bool()> Function, float Delay, engine::Component* Host) {
  if (!Function) {
    engine::Log::Error("Actio do force é nulo");
    return;
  }
  if (!Host) {
    engine::Log::Error("_ForceTo sem componente para esperar");
    return;
  }
  _ForceTo(std::move(Function), Delay, *Host);
}

// The test comes before the wait: success on the third call means two waits of Delay. After
// success the routine lasts one more frame.
engine::Routine _Func::Force(std::function<bool()> Function, float Delay) {
  while (!Function()) co_await engine::WaitSeconds(Delay);
  co_await engine::NextFrame{};
}

bool _Func::_Tick(float& Tempo) {
  // Call it once per frame for each countdown, since every call takes off the whole frame time.
  // With frames of 0.02, 0.05 runs 0.03, 0.01, -0.01 and gives true on the third call, then stays
  // true until the caller resets Tempo.
  Tempo -= engine::Runtime::Current().time().deltaTime();
  return Tempo <= 0;
}

engine::SceneObject* _Func::ProcurarSeExiste(const std::string& NomeDoObjetoBuscado) {
  if (engine::SceneObject* found = engine::Runtime::Current().FindObject(NomeDoObjetoBuscado))
    return found;
  engine::Log::Warning(NomeDoObjetoBuscado + " Não foi encontrado");
  return nullptr;
}

engine::Transform* _Func::ProcurarSeExisteNosFilhos(const std::string& NomeDoObjetoBuscado,
                                                    engine::Transform& TransformDoObj) {
  if (engine::Transform* found = TransformDoObj.Find(NomeDoObjetoBuscado)) return found;
  engine::Log::Warning(NomeDoObjetoBuscado + " Não foi encontrado nos filhos");
  return nullptr;
}

bool _Func::ProcurarPalavraNoTexto(const std::string& PalavraProcurada,
                                   const std::string& TextoOndeProcurar) {
  // Accents still count: "água" is found in "ÁGUA" but "agua" is not. An empty word is found in
  // any text.
  return UpperCase(TextoOndeProcurar).find(UpperCase(PalavraProcurada)) != std::string::npos;
}

int _Func::SelecRotation(int Add, int ValorAtual, int Minimo, int Maximo) {
  int v = ValorAtual + Add;
  // The overshoot is not carried over: in 0 to 4, both 4 + 1 and 3 + 3 give 0, and 0 - 1 gives 4.
  // Expects Minimo <= Maximo.
  if (v < Minimo) v = Maximo;
  if (v > Maximo) v = Minimo;
  return v;
}

int _Func::SelecRotationNot(int Add, int ValorAtual, int Minimo, int Maximo) {
  int v = ValorAtual + Add;
  if (v < Minimo) v = Minimo;
  if (v > Maximo) v = Maximo;
  return v;
}

int _Func::SelectInverterOrdem(int Valor, int Minimo, int Maximo) {
  // Mirrors the value within the range: in 1 to 5, 2 becomes 4, and a second call gives 2 again.
  return Minimo + Maximo - Valor;
}

void _Func::ParaTodosFilhos(engine::SceneObject& Pai,
                            const std::function<void(engine::SceneObject&)>& Metodo) {
  // Counting down lets Metodo detach the child it receives without shifting the ones still to be
  // visited.
  for (int i = Pai.childCount() - 1; i >= 0; --i)
    if (engine::SceneObject* child = Pai.child(i)) Metodo(*child);
}

std::string _Func::UpperCase(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    std::size_t length = 1;
    char32_t cp = DecodeAt(text, at, length);
    // A malformed byte is copied unchanged, so damaged text keeps its bytes.
    if (cp == kMalformed)
      out.push_back(text[at]);
    else
      Encode(Upper(cp), out);
    at += length;
  }
  return out;
}

void _Func::Describe(engine::ComponentType<_Func>& type) {
  type.Name("_Func");
}

}  // namespace Storybook
