#include "framework/scenes/ErrorNotice.h"

#include "framework/scenes/SceneTemplates.h"
#include "platform/ui/Builders.h"

namespace Qx {

using namespace engine;

void ErrorNotice::Show(const std::string& message) {
  if (GameObject::FindInWorld(ObjectName)) return;
  const Color ink = Color::Hex(0x5B4636);

  GameObject& root = MakeCanvas(nullptr, ObjectName, SceneTemplates::TransitionSortingOrder + 1).gameObject();
  DontDestroyOnLoad(root);
  MakeEventSystem(&root);
  MakeImage(root, "Dim", Placement::Fill(), nullptr, Color::Black().WithAlpha(0.6f));
  GameObject& panel = MakeImage(root, "Panel", Placement::At({}, {880, 620}), Sprite::RoundedRect(48)).gameObject();
  MakeText(panel, "Title", Placement::At({0, 210}, {780, 90}), "Something went wrong", 62, ink);
  MakeText(panel, "Message", Placement::At({0, 20}, {780, 260}), message, 44, ink);

  Button& ok =
      MakeButton(panel, "OK", Placement::At({0, -200}, {340, 120}), Sprite::RoundedRect(60), Color::Hex(0xF59E42));
  MakeText(ok.gameObject(), "Caption", Placement::Fill(), "OK", 54, Color::White());
  ok.onClick.Add({&root, [&root] { Destroy(&root); }});
}

}  // namespace Qx
