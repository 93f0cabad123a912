/*
 * Runs a program through the shell with its arguments quoted, waits for it to end and returns its
 * merged output and exit code.
 */
#include "tests/support/run_app.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>

namespace testsupport {

namespace {

// A single quote cannot be escaped inside single quotes, so it closes the string, adds an escaped
// quote and reopens: a'b becomes 'a'\''b'.
std::string Quote(const std::string& arg) {
  std::string out = "'";
  for (char c : arg) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

}  // namespace

AppRun RunApp(const std::filesystem::path& binary, const std::vector<std::string>& args,
              const RunPlace& place) {
  std::string command;
  if (!place.workingDir.empty()) command += "cd " + Quote(place.workingDir.string()) + " && ";
  command += "env";
  for (const std::string& name : place.unset) command += " -u " + Quote(name);
  for (const std::string& variable : place.set) command += " " + Quote(variable);
  // Placed after the caller's variables because env lets the last assignment of a name win.
  command += " SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + Quote(binary.string());
  for (const std::string& arg : args) command += " " + Quote(arg);
  command += " 2>&1";
  AppRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> buffer{};
  while (std::size_t n = fread(buffer.data(), 1, buffer.size(), pipe))
    run.output.append(buffer.data(), n);
  int status = pclose(pipe);
  // A shell that reports a signal death itself exits with 128 plus the signal number, so -1 does
  // not cover every crash.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

}  // namespace testsupport
