#include "game/console/sc_codes.h"

#include <charconv>
#include <string_view>
#include <vector>

namespace Storybook {

namespace {

// Every ' ' separates, so "a  b" has an empty piece in the middle and "a " ends with one.
std::vector<std::string_view> SplitAtSpaces(std::string_view line) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  for (std::size_t space = line.find(' '); space != std::string_view::npos;
       space = line.find(' ', start)) {
    pieces.push_back(line.substr(start, space - start));
    start = space + 1;
  }
  pieces.push_back(line.substr(start));
  return pieces;
}

// Whole piece must be the number: from_chars takes '-' but not '+', so a '+' is
// stripped first and must be followed by a digit (no "+-5").
bool ParseWholeNumber(std::string_view text, int& out) {
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (text.empty() || text.front() < '0' || text.front() > '9') return false;
  }
  int parsed = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, parsed);
  if (ec != std::errc{} || ptr != end) return false;
  out = parsed;
  return true;
}

}  // namespace

std::string Sc_Codes::DecodeCMD(const std::string& Codigo, int& Value) {
  const auto pieces = SplitAtSpaces(Codigo);
  if (pieces.size() == 1) return Codigo;
  if (pieces.size() == 2) {
    if (ParseWholeNumber(pieces[1], Value)) return std::string(pieces[0]);
    return Codigo;
  }
  return {};
}

void Sc_Codes::_Run(const std::string& Codigo) {
  int value = 0;
  std::string command = DecodeCMD(Codigo, value);
  for (char& c : command) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  const auto& commands = Commands();
  if (auto it = commands.find(command); it != commands.end() && it->second) it->second(value);
}

std::map<std::string, std::function<void(int)>>& Sc_Codes::Commands() {
  static std::map<std::string, std::function<void(int)>> commands;
  return commands;
}

}  // namespace Storybook
