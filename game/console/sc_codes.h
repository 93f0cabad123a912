#pragma once
// The storybook's developer console: a typed line is a command word with an
// optional whole-number argument, e.g. "PONTOS 12".
#include <functional>
#include <map>
#include <string>

namespace Storybook {

class Sc_Codes {
 public:
  Sc_Codes() = delete;

  /// Splits Codigo at each ' ' (empty pieces kept). One piece: returns it. Two pieces whose
  /// second is a 32-bit whole number (optional '+'/'-'): sets Value and returns the first.
  /// Two other pieces: returns Codigo. Three or more: returns "". Value is otherwise untouched.
  static std::string DecodeCMD(const std::string& Codigo, int& Value);

  /// Decodes the line (argument 0 when none), upper-cases the command word and runs the
  /// matching command if there is one; unknown commands are ignored silently.
  static void _Run(const std::string& Codigo);

  /// Command word (upper case) to handler taking the argument; empty unless filled in.
  static std::map<std::string, std::function<void(int)>>& Commands();
};

}  // namespace Storybook
