#include <cmath>
#include <nlohmann/json.hpp>

#include "app/Game.h"
#include "framework/scenes/SceneManager.h"
#include "platform/device/Screen.h"
#include "platform/files/Files.h"
#include "platform/scene/SceneLoader.h"
#include "platform/ui/UiProbe.h"

namespace Game {
namespace {

using Json = nlohmann::ordered_json;

// Hundredths of a pixel are plenty and keep float noise out of the file.
double Pixels(float value) { return std::round(static_cast<double>(value) * 100) / 100; }

Json ToJson(const engine::UiElement& element) {
  // From the top left, as in a screenshot and an input script.
  const engine::Rect& rect = element.rect;
  Json json{{"path", element.path}, {"name", element.object ? element.object->name() : ""}, {"kind", element.kind}};
  if (element.text) json["text"] = *element.text;
  json["rect"] = {{"x", Pixels(rect.x)},
                  {"y", Pixels(engine::Screen::size().y - rect.yMax())},
                  {"width", Pixels(rect.width)},
                  {"height", Pixels(rect.height)}};
  json["hit"] = element.hit;
  if (element.world) json["world"] = true;
  return json;
}

}  // namespace

std::string DescribeScreen() {
  Json elements = Json::array();
  for (const engine::UiElement& element : engine::UiProbe::Elements()) elements.push_back(ToJson(element));
  const Json screen{{"scene", engine::SceneLoader::Active()},
                    {"views", Qx::SceneManager::OpenScreens()},
                    {"elements", std::move(elements)}};
  return screen.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
}

}  // namespace Game
