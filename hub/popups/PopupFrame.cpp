/*
 * Puts a backdrop and a centred panel on the canvas, joins both to the popup's animation and
 * returns the panel for the caller to fill.
 */
#include "hub/popups/PopupFrame.h"

#include "framework/scenes/animations/KivoPopupAnimation.h"
#include "framework/ui/WidgetBuilders.h"
#include "platform/ui/CanvasGroup.h"

namespace Scenes::Popups {

using namespace engine;

GameObject& MakePopupFrame(Qx::Controller& popup, GameObject& canvas, Vec2 panelSize) {
  auto& backdrop = MakeImage(canvas, "Backdrop", Placement::Fill(), Sprite::Square(), Color::Black().WithAlpha(0.45f));
  auto& fade = backdrop.gameObject().AddComponent<CanvasGroup>();
  GameObject& panel =
      MakeImage(canvas, "Panel", Placement::At({0, 0}, panelSize), Sprite::RoundedRect(48), UI::Palette::Paper)
          .gameObject();
  auto& animation = canvas.AddComponent<Utils::KivoPopupAnimation>();
  animation._bg = &fade;
  animation._panel = &panel.transform();
  // Comes after the two assignments, so that the animation has its backdrop and panel when it is
  // attached to the popup.
  animation.Animate(popup);
  return panel;
}

// An 860 by 700 panel gets its title at y 260, 780 wide.
Placement TitlePlacement(Vec2 panelSize) { return Placement::At({0, panelSize.y / 2 - 90}, {panelSize.x - 80, 100}); }

}  // namespace Scenes::Popups
