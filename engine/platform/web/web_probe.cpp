#include "engine/platform/web/web_probe.h"

#include <emscripten.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/platform/headless/live_script_ports.h"
#include "engine/render/camera.h"
#include "engine/render/render_service.h"

namespace engine {

namespace {

std::optional<LiveScriptPorts> ports;
RenderService* screen = nullptr;
std::string answer;

nlohmann::json PointJson(Vec2 point) {
  return nlohmann::json::array({point.x, point.y});
}

// Asked {"object": PATH}, {"pref": KEY} or {"world": [x, y]}; always told the
// scene and the screen's size. Points are screen pixels, origin bottom-left.
nlohmann::json Answer(const nlohmann::json& request) {
  nlohmann::json out;
  out["scene"] = ports->ActiveSceneName();
  if (std::optional<Vec2> size = ports->ScreenSize()) out["screen"] = PointJson(*size);
  // Upright, the story waits behind the picture asking to turn the device.
  out["upright"] = screen && screen->upright();
  if (request.contains("object") && request["object"].is_string()) {
    const ObjectName path = NamedByPath(request["object"].get<std::string>());
    std::optional<bool> active = ports->ActiveOf(path);
    out["exists"] = active.has_value();
    out["active"] = active.value_or(false);
    if (std::optional<Vec2> point = ports->ScreenPointOf(path)) out["point"] = PointJson(*point);
    if (std::optional<bool> interactable = ports->InteractableOf(path))
      out["interactable"] = *interactable;
    if (std::optional<std::string> text = ports->TextOf(path)) out["text"] = *text;
  }
  if (request.contains("pref") && request["pref"].is_string()) {
    std::optional<int> value = ports->PreferenceOf(request["pref"]);
    out["value"] = value ? nlohmann::json(*value) : nlohmann::json();
  }
  if (request.contains("world") && request["world"].is_array() && request["world"].size() == 2 &&
      request["world"][0].is_number() && request["world"][1].is_number()) {
    if (Camera* camera = Camera::main())
      out["point"] = PointJson(camera->WorldToScreenPoint(
          Vec2{request["world"][0].get<float>(), request["world"][1].get<float>()}));
  }
  return out;
}

}  // namespace

void WebProbe::Attach(Runtime& runtime, RenderService& render) {
  ports.emplace(runtime, render);
  screen = &render;
}

}  // namespace engine

// The page calls this with a JSON request and reads the JSON answer (valid
// until the next call).
extern "C" EMSCRIPTEN_KEEPALIVE const char* storybook_probe(const char* request) {
  using engine::answer;
  nlohmann::json parsed = nlohmann::json::parse(request ? request : "", nullptr, false);
  if (!engine::ports) {
    answer = R"({"error": "not started"})";
  } else if (!parsed.is_object()) {
    answer = R"({"error": "not a JSON object"})";
  } else {
    answer = engine::Answer(parsed).dump();
  }
  return answer.c_str();
}
