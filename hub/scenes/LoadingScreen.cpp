/*
 * Draws the loading screen and hands its moving parts, a character, a progress bar and four dots,
 * to a LoadingHelper. The code here only builds and wires: the bar starts empty, and no animation
 * is chosen yet.
 */
#include "hub/scenes/LoadingScreen.h"

#include "framework/ui/LoadingHelper.h"
#include "framework/ui/WidgetBuilders.h"

namespace Scenes {

using namespace engine;
namespace Palette = UI::Palette;

namespace {

SkeletonGraphic& MakeCharacter(GameObject& parent) {
  // Paired by index with LoadingHelper::Animations, which needs at least as many names, in the
  // matching order. Each name also serves as the file name of its picture, so renaming an
  // animation means renaming the image.
  constexpr std::array Motions{Motion::Hop, Motion::Sway, Motion::Breathe};
  SkeletonData data;
  for (std::size_t i = 0; i < Motions.size(); ++i) {
    const std::string name = Utils::LoadingHelper::Animations[i];
    data.animations.push_back({name, 1.0f, Motions[i], Sprite::Load("Images/Loading/" + name)});
  }
  auto& character = MakeRect(parent, "Character", Placement::At({0, 60}, {400, 400})).AddComponent<SkeletonGraphic>();
  character.skeleton.SetData(std::move(data));
  return character;
}

Image& MakeBar(GameObject& parent) {
  const SpritePtr pill = Sprite::RoundedRect(28);
  GameObject& track =
      MakeImage(parent, "Track", Placement::At({0, -400}, {680, 56}), pill, Palette::Track).gameObject();
  Image& bar = MakeImage(track, "Bar", Placement::Fill(8), pill, Palette::Accent);
  bar.fillMethod = Image::Fill::Horizontal;
  // Empty at first; the helper holds the returned image as its loading bar.
  bar.fillAmount = 0;
  return bar;
}

}  // namespace

void BuildLoadingScreen(GameObject& canvas) {
  // Lives until the function returns, holding back the wake of the new components until the helper
  // has its character, bar and dots. The wiring has to stay within this scope.
  const DeferredWake untilWired;
  GameObject& screen = MakeImage(canvas, "LoadingScreen", Placement::Fill(), nullptr, Palette::Paper).gameObject();
  MakeText(screen, "Title", Placement::At({0, 560}, {900, 260}), "Kivo", 210, Palette::Ink);
  MakeImage(screen, "Halo", Placement::At({0, 60}, {620, 620}), Sprite::Circle(), Color::Hex(0xFFE7BF));
  MakeText(screen, "Caption", Placement::At({-50, -510}, {300, 80}), "Loading", 56, Palette::Ink);

  auto& helper = screen.AddComponent<Utils::LoadingHelper>();
  helper._spineGraphic = &MakeCharacter(screen);
  helper._loadingBar = &MakeBar(screen);
  for (int i = 0; i < 4; ++i) {
    // The dots sit at x 80, 106, 132 and 158; being 14 wide, they leave gaps of 12.
    const Placement place = Placement::At({80.0f + 26 * i, -526}, {14, 14});
    helper._dots.emplace_back(&MakeImage(screen, "Dot", place, Sprite::Circle(), Palette::Ink).gameObject());
  }
}

}  // namespace Scenes
