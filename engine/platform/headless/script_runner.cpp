/*
 * Loads a JSON script, then plays its steps in order, advancing the runtime by a fixed time per
 * frame. RunStep picks the verb; pointer, key and text verbs change the stored input state, which
 * Frame hands to the ports before it advances the runtime, while Check compares expectations with
 * what the ports report. A load must succeed before Run has steps to play. Every failure leaves
 * its message in error_ and comes back as false, so the first failing step ends the run.
 */
#include "engine/platform/headless/script_runner.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>

#include "engine/content/bounded_json.h"
#include "engine/core/log.h"

namespace engine {

using nlohmann::json;

namespace {

// Printed for a message: bytes that are not UTF-8 show as U+FFFD instead of
// making the printing fail.
std::string Describe(const json& value) {
  return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

// A screenshot name is one file name: nothing that leads out of the folder.
bool IsPlainFileName(const std::string& name) {
  // The explicit length 3 keeps the NUL in the set of refused characters; without it the view
  // would end at the backslash.
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\\\0", 3)) == std::string::npos;
}

// The expected value of a preference: an integer an int can hold.
std::optional<int> ExpectedInt(const json& value) {
  if (!value.is_number_integer()) return std::nullopt;
  // Large unsigned values are handled apart because reading them as a signed 64-bit number would
  // wrap: 18446744073709551615 would turn into -1 and pass as a valid int.
  if (value.is_number_unsigned())
    return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
               ? std::optional<int>(value.get<int>())
               : std::nullopt;
  auto wide = value.get<std::int64_t>();
  if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max())
    return std::nullopt;
  return static_cast<int>(wide);
}

// Rounds up to whole frames, and to at least one, so a wait of 0 still plays a frame. With frames
// of 0.02 s, 0.05 s is 2.5 frames and plays 3. The small subtraction absorbs rounding noise: a
// quotient of 3.0000000000000004 gives 3, not 4. Callers pass durations that PlayableSeconds
// accepted, so that the cast fits an int.
int FramesFor(double seconds, double frameSeconds) {
  return std::max(1, static_cast<int>(std::ceil(seconds / frameSeconds - 1e-9)));
}

// Longest run one step may ask for; beyond it the frame count would not fit.
constexpr double kMaxStepFrames = std::numeric_limits<int>::max() / 2;

// A duration the virtual clock can play: a finite, non-negative number of
// seconds whose frames can be counted. A typo must not pass as a short wait.
std::optional<double> PlayableSeconds(const json& value, double frameSeconds) {
  if (!value.is_number()) return std::nullopt;
  double seconds = value.get<double>();
  if (!std::isfinite(seconds) || seconds < 0 || seconds / frameSeconds > kMaxStepFrames)
    return std::nullopt;
  return seconds;
}

// Takes whole numbers only, so 2.0 is refused. An unsigned value too large for 64 signed bits
// turns negative when read and is caught by the test below zero. Unlike a wait of 0 seconds, 0
// frames plays none.
std::optional<int> PlayableFrames(const json& value) {
  if (!value.is_number_integer()) return std::nullopt;
  auto frames = value.get<std::int64_t>();
  if (frames < 0 || static_cast<double>(frames) > kMaxStepFrames) return std::nullopt;
  return static_cast<int>(frames);
}

constexpr const char* kSecondsExpected = "expected a number of seconds, 0 or more";

}  // namespace

// The runtime and the ports are kept by reference and must outlive the runner. `frameSeconds` is a
// divisor wherever durations become frames, so it has to be above zero.
ScriptRunner::ScriptRunner(Runtime& runtime, ScriptPorts& ports, double frameSeconds,
                           std::filesystem::path screenshotFolder)
    : runtime_(runtime),
      ports_(ports),
      frameSeconds_(frameSeconds),
      screenshotFolder_(std::move(screenshotFolder)) {}

bool ScriptRunner::LoadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error_ = "cannot read the script " + file.string();
    return false;
  }
  std::ostringstream bytes;
  bytes << in.rdbuf();
  // Later messages carry just the file name as origin; the full path appears only if the bytes are
  // not valid JSON.
  return LoadText(bytes.str(), file.filename().string(), file.string());
}

bool ScriptRunner::LoadText(std::string_view bytes, const std::string& origin,
                            const std::string& shownAs) {
  std::string problem;
  std::optional<json> script = ParseJsonSafely(bytes, problem);
  if (!script) {
    error_ = "the script " + shownAs + " is not valid JSON: " + problem;
    return false;
  }
  return LoadJson(*script, origin);
}

bool ScriptRunner::LoadJson(const json& script, const std::string& origin) {
  origin_ = origin;
  // Read first, so that start() can give the scene, seed and saved state before Run is called. A
  // bare list of steps passes here with none of them set.
  if (std::optional<std::string> problem = ReadScriptStart(script, start_)) {
    error_ = origin + ": " + *problem;
    return false;
  }
  const json* steps = &script;
  // An object without "steps" leaves the pointer on the object itself, which the array test below
  // then refuses.
  if (script.is_object() && script.contains("steps")) steps = &script["steps"];
  if (!steps->is_array()) {
    error_ = origin + ": expected a list of steps (or {\"steps\": [...]})";
    return false;
  }
  // Only the shape is checked at load time; an unknown verb or a bad argument shows up when its
  // step is reached. Steps are counted from 1 in messages, as in Fail.
  for (std::size_t i = 0; i < steps->size(); ++i) {
    if (!(*steps)[i].is_object() || (*steps)[i].empty()) {
      error_ = origin + ": step " + std::to_string(i + 1) + " is not an object with a verb";
      return false;
    }
  }
  steps_ = *steps;
  return true;
}

bool ScriptRunner::Run() {
  // The index is a member because Fail reads it to say which step went wrong. An empty list
  // succeeds. A quit does not end this loop: waits then play no frames, but later expectations are
  // still checked.
  for (stepIndex_ = 0; stepIndex_ < steps_.size(); ++stepIndex_)
    if (!RunStep(steps_[stepIndex_])) return false;
  return true;
}

// Returns false so that a caller can write `return Fail(...)`. It quotes the current step, so it
// may be called only while Run is on one. A message looks like: demo.json: step 3
// {"tap":"Menu/Play"}: no drawn object at 'Menu/Play'.
bool ScriptRunner::Fail(const std::string& message) {
  error_ = origin_ + ": step " + std::to_string(stepIndex_ + 1) + " " +
           Describe(steps_[stepIndex_]) + ": " + message;
  return false;
}

// Plays one frame with the current input. FeedFrame has to come first, as it begins the frame to
// which the keys and text belong. The pointer state persists from frame to frame, whereas keys and
// text are cleared once fed, so each is delivered to a single frame.
void ScriptRunner::Frame() {
  ports_.FeedFrame(pointer_, pointerDown_);
  for (const std::string& key : pendingKeys_) ports_.FeedKey(key);
  if (!pendingText_.empty()) ports_.FeedText(pendingText_);
  pendingKeys_.clear();
  pendingText_.clear();
  runtime_.Frame(frameSeconds_);
  ++framesRun_;
}

void ScriptRunner::RunFrames(int count) {
  for (int i = 0; i < count && !runtime_.quitRequested(); ++i) Frame();
}

void ScriptRunner::RunSeconds(double seconds) {
  RunFrames(FramesFor(seconds, frameSeconds_));
}

// Turns a target into screen pixels. A pair of numbers is taken as it is, with no check against
// the screen; a named object must be drawn and have its centre on the screen. On failure `out` is
// left alone and Fail has already set the message, so callers simply return false.
bool ScriptRunner::Resolve(const json& value, Vec2& out) {
  if (value.is_array() && value.size() == 2 && value[0].is_number() && value[1].is_number()) {
    out = {value[0].get<float>(), value[1].get<float>()};
    return true;
  }
  if (value.is_string() || value.is_object()) {
    std::string problem;
    std::optional<ObjectName> name = ReadObjectName(value, problem);
    if (!name) return Fail("malformed target: " + problem);
    auto point = ports_.ScreenPointOf(*name);
    if (!point)
      return Fail((name->description ? "no drawn object fits " : "no drawn object at ") +
                  name->shown);
    // An unknown screen size skips the test. The far edges are outside: on a screen 800 wide, x =
    // 799.5 is on it and x = 800 is off.
    if (std::optional<Vec2> screen = ports_.ScreenSize();
        screen && (point->x < 0 || point->y < 0 || point->x >= screen->x || point->y >= screen->y))
      return Fail(name->shown + " is off the screen, at " +
                  std::to_string(static_cast<int>(std::lround(point->x))) + ", " +
                  std::to_string(static_cast<int>(std::lround(point->y))));
    out = *point;
    return true;
  }
  return Fail("a target is a hierarchy path, a description or [x, y] in screen pixels");
}

// Moves the pointer to the target, sets the button and plays one frame. It serves "press",
// "release" and "move" alike, the last by passing the button's present state. The button keeps
// that state until another step changes it.
bool ScriptRunner::Press(const json& target, bool down) {
  if (!Resolve(target, pointer_)) return false;
  pointerDown_ = down;
  Frame();
  return true;
}

bool ScriptRunner::Tap(const json& target) {
  if (!Press(target, true)) return false;
  // The release uses the position found for the press, so the tap ends where it began even if the
  // object moves in between.
  pointerDown_ = false;
  Frame();
  return true;
}

// Plays a press at the start, a straight run of moves and, unless "hold" is true, a release. Both
// ends and the duration are worked out before any input is fed, so a malformed drag leaves the
// pointer as it was. At 60 frames a second the default 0.5 s gives 30 moves, 32 frames with press
// and release.
bool ScriptRunner::Drag(const json& args, bool isSwipe) {
  if (!args.is_object() || !args.contains("from")) return Fail("expected {\"from\": ..., ...}");
  Vec2 from, to;
  if (!Resolve(args["from"], from)) return false;
  if (isSwipe) {
    const json& by = args.value("by", json::array({200, 0}));
    if (!by.is_array() || by.size() != 2) return Fail("\"by\" is [dx, dy]");
    // The offset is relative to the start: from (100, 50) the default [200, 0] ends at (300, 50).
    // An entry that is not a number throws, and RunStep reports it as a malformed step.
    to = {from.x + by[0].get<float>(), from.y + by[1].get<float>()};
  } else {
    if (!args.contains("to")) return Fail("a drag needs \"to\"");
    if (!Resolve(args["to"], to)) return false;
  }
  std::optional<double> seconds =
      PlayableSeconds(args.value("seconds", json(isSwipe ? 0.15 : 0.5)), frameSeconds_);
  if (!seconds) return Fail(std::string("malformed step: \"seconds\" ") + kSecondsExpected);
  int moves = FramesFor(*seconds, frameSeconds_);
  pointer_ = from;
  pointerDown_ = true;
  Frame();
  // Starts at 1 because the press frame already showed the starting point; the last move has t = 1
  // and lands on the end point.
  for (int i = 1; i <= moves && !runtime_.quitRequested(); ++i) {
    float t = static_cast<float>(i) / static_cast<float>(moves);
    pointer_ = {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
    Frame();
  }
  // With "hold" the button stays down, so later "move" steps continue the drag and a "release"
  // ends it.
  if (!args.value("hold", false)) {
    pointerDown_ = false;
    Frame();
  }
  return true;
}

// Gathers every difference it finds instead of stopping at the first, so one message can report
// several. Fields of the wrong type throw a json exception, which Expect and WaitUntil catch. It
// plays no frames, which lets WaitUntil call it repeatedly.
std::string ScriptRunner::Check(const json& args) {
  if (!args.is_object()) return "an expectation is an object";
  std::ostringstream differs;
  if (args.contains("scene")) {
    std::string name = ports_.ActiveSceneName();
    if (name != args["scene"].get<std::string>())
      differs << "the active scene is '" << name << "', expected " << args["scene"] << ". ";
  }
  if (args.contains("pref")) {
    std::string key = args["pref"].get<std::string>();
    std::optional<int> value = ports_.PreferenceOf(key);
    if (args.contains("equals")) {
      std::optional<int> wanted = ExpectedInt(args["equals"]);
      if (!wanted) return "\"equals\" is not a whole number a preference can hold";
      int expected = *wanted;
      // An absent preference compares unequal to any number, so it is reported as "absent".
      // Without "equals" the step only asks that the preference is there.
      if (value != expected)
        differs << "preference '" << key << "' is "
                << (value ? std::to_string(*value) : std::string("absent")) << ", expected "
                << expected << ". ";
    } else if (!value) {
      differs << "preference '" << key << "' is absent. ";
    }
  }
  if (args.contains("object")) {
    std::string problem;
    std::optional<ObjectName> name = ReadObjectName(args["object"], problem);
    if (!name) return "malformed \"object\": " + problem;
    const std::string& shown = name->shown;
    // Having a value at all means that the object exists; the value says whether it is active. A
    // switched-off object therefore satisfies "exists": true.
    std::optional<bool> active = ports_.ActiveOf(*name);
    if (args.contains("exists") && active.has_value() != args["exists"].get<bool>())
      differs << "object " << shown << (active ? " exists" : " does not exist") << ". ";
    if (args.contains("active")) {
      bool expected = args["active"].get<bool>();
      // A missing object fails even when "active": false is expected; a script that wants it gone
      // uses "exists": false.
      if (!active)
        differs << "no object " << shown << ". ";
      else if (*active != expected)
        differs << "object " << shown << " is " << (*active ? "active" : "inactive")
                << ", expected " << (expected ? "active" : "inactive") << ". ";
    }
    if (args.contains("interactable")) {
      bool expected = args["interactable"].get<bool>();
      std::optional<bool> takes = ports_.InteractableOf(*name);
      if (!takes)
        differs << "no control at " << shown << ". ";
      else if (*takes != expected)
        differs << "the control at " << shown << " " << (*takes ? "takes" : "takes no")
                << " presses, expected " << (expected ? "it to" : "it not to") << ". ";
    }
    if (args.contains("text") || args.contains("textContains")) {
      std::optional<std::string> text = ports_.TextOf(*name);
      if (!text) {
        differs << "object " << shown << " has no label. ";
      } else if (args.contains("text") && *text != args["text"].get<std::string>()) {
        // When both "text" and "textContains" are given, the second is looked at only if the first
        // matched.
        differs << "label " << shown << " reads " << Describe(*text) << ", expected "
                << Describe(args["text"]) << ". ";
      } else if (args.contains("textContains") &&
                 text->find(args["textContains"].get<std::string>()) == std::string::npos) {
        differs << "label " << shown << " reads " << Describe(*text) << ", expected it to contain "
                << Describe(args["textContains"]) << ". ";
      }
    }
  }
  if (args.contains("hash")) {
    std::string expected = args["hash"].get<std::string>();
    std::string actual = ports_.StateHash();
    if (actual != expected)
      differs << "the state hash is " << Describe(actual) << ", expected " << Describe(expected)
              << ". ";
  }
  if (args.contains("log")) {
    if (!Log::Contains(args["log"].get<std::string>()))
      differs << "the log has no message containing " << args["log"] << ". ";
  }
  std::string out = differs.str();
  // Each difference ends in a full stop and a space; this drops the last space.
  if (!out.empty()) out.pop_back();
  return out;
}

bool ScriptRunner::Expect(const json& args) {
  std::string differs;
  // Caught here, before RunStep's own handler, so the message speaks of a malformed expectation
  // and not of a malformed step.
  try {
    differs = Check(args);
  } catch (const json::exception& e) {
    return Fail(std::string("malformed expectation: ") + e.what());
  }
  return differs.empty() ? true : Fail(differs);
}

// Takes the whole step, as "timeout" stands beside "waitUntil" and not inside it. The limit is
// counted in frames of the virtual clock, not real time: the default 10 s is 600 frames at 60 a
// second.
bool ScriptRunner::WaitUntil(const json& step) {
  std::optional<double> timeout = PlayableSeconds(step.value("timeout", json(10.0)), frameSeconds_);
  if (!timeout) return Fail(std::string("malformed step: \"timeout\" ") + kSecondsExpected);
  int limit = FramesFor(*timeout, frameSeconds_);
  std::string differs;
  for (int i = 0; i <= limit; ++i) {
    try {
      // Checked before a frame is played, so a condition that already holds costs no time.
      differs = Check(step["waitUntil"]);
    } catch (const json::exception& e) {
      return Fail(std::string("malformed expectation: ") + e.what());
    }
    if (differs.empty()) return true;
    // Frames of an app that has quit change nothing any more.
    if (runtime_.quitRequested()) return Fail("the app quit while waiting: " + differs);
    Frame();
  }
  return Fail("still not true after " + std::to_string(*timeout) + " s: " + differs);
}

// Verbs are tried in the order below and only the first one present is played: a step with both
// "wait" and "tap" just waits. "comment" comes last, so a note can sit beside any other verb.
// Branches that do not return reach the `true` at the end.
bool ScriptRunner::RunStep(const json& step) {
  try {
    if (step.contains("wait")) {
      std::optional<double> seconds = PlayableSeconds(step["wait"], frameSeconds_);
      if (!seconds) return Fail(std::string("malformed step: ") + kSecondsExpected);
      RunSeconds(*seconds);
    } else if (step.contains("frames")) {
      std::optional<int> frames = PlayableFrames(step["frames"]);
      if (!frames) return Fail("malformed step: expected a whole number of frames, 0 or more");
      RunFrames(*frames);
    } else if (step.contains("tap")) {
      return Tap(step["tap"]);
    } else if (step.contains("press")) {
      return Press(step["press"], true);
    } else if (step.contains("release")) {
      return Press(step["release"], false);
    } else if (step.contains("move")) {
      return Press(step["move"], pointerDown_);
    } else if (step.contains("drag")) {
      return Drag(step["drag"], false);
    } else if (step.contains("swipe")) {
      return Drag(step["swipe"], true);
    } else if (step.contains("key")) {
      // Queued for Frame, which feeds it along with the pointer's present state; a button held by
      // an earlier "press" stays held.
      pendingKeys_.push_back(step["key"].get<std::string>());
      Frame();
    } else if (step.contains("type")) {
      pendingText_ = step["type"].get<std::string>();
      Frame();
    } else if (step.contains("screenshot")) {
      std::string name = step["screenshot"].get<std::string>();
      if (!IsPlainFileName(name))
        return Fail("a screenshot name is a file name without a folder part");
      std::filesystem::path file = screenshotFolder_ / (name + ".png");
      // A folder that cannot be made is not reported here; the failed screenshot below is what
      // ends the step.
      std::error_code ignored;
      std::filesystem::create_directories(screenshotFolder_, ignored);
      if (!ports_.Screenshot(file)) return Fail("could not write " + file.string());
      // Recorded only once the port reports success, so screenshots() lists no failed attempt.
      screenshots_.push_back(file);
    } else if (step.contains("expect")) {
      return Expect(step["expect"]);
    } else if (step.contains("waitUntil")) {
      return WaitUntil(step);
    } else if (step.contains("comment")) {
      // a note for the reader of the script
    } else {
      return Fail(
          "unknown step (verbs: wait, frames, tap, press, release, move, drag, swipe, "
          "key, type, screenshot, expect, waitUntil, comment)");
    }
  } catch (const json::exception& e) {
    return Fail(std::string("malformed step: ") + e.what());
  }
  return true;
}

}  // namespace engine
