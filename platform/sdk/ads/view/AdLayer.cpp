/*
 * Routes input and frames to the adverts on the screen. A filter sees the input events and answers
 * true for those that an advert keeps from the game. Full-screen adverts open one at a time from a
 * queue, and closing one opens the next. Panels are held through handles that can become null, so
 * they are tested before use.
 */
#include "platform/sdk/ads/view/AdLayer.h"

#include <ranges>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Shared.h"
#include "platform/sdk/ads/view/AdDrawing.h"

namespace engine::ads {

using Action = PointerInput::Action;

AdLayer::AdLayer() {
  Input::SetFilter([this](const InputEvent& event) { return Take(event); });
  Engine::Get().On(Phase::Overlay).Add([this] { Tick(); });
}

void AdLayer::Tick() {
  if (fullScreen_) fullScreen_->Tick();
}

AdLayer& AdLayer::Get() { return Shared<AdLayer>(); }

BannerPanel& AdLayer::AddBanner(const Rect& screenRect, Delegate<> clicked) {
  // Drops the handles that have become null, so the list does not grow with each banner made and
  // removed.
  std::erase(banners_, nullptr);
  auto& panel = CreateAdCanvas("AdBanner", BannerOrder).AddComponent<BannerPanel>(screenRect, std::move(clicked));
  banners_.emplace_back(&panel);
  return panel;
}

BannerPanel* AdLayer::banner() const {
  for (const auto& panel : banners_ | std::views::reverse) {
    if (panel && panel->gameObject().activeSelf()) return panel.get();
  }
  return nullptr;
}

void AdLayer::Present(FullScreenShow show) {
  waiting_.push_back(std::move(show));
  if (!fullScreen_) OpenNext();
}

void AdLayer::OpenNext() {
  if (waiting_.empty()) return;
  const FullScreenShow show = std::move(waiting_.front());
  waiting_.pop_front();
  fullScreen_ = &CreateAdCanvas("AdFullScreen", FullScreenOrder)
                     .AddComponent<FullScreenPanel>(show, Delegate<>(this, &AdLayer::OnFullScreenClosed));
  // Forgets a press begun on a banner, so that lifting that finger now does not click it.
  press_ = {};
  // As on a phone, where the advert is another application's screen over the game.
  Engine::Get().SetCovered(true);
  // Comes last, when fullScreen_ is set, so a Present made from this delegate waits in the queue
  // and does not open a second advert on top.
  show.opened();
}

void AdLayer::OnFullScreenClosed() {
  fullScreen_ = nullptr;
  // Goes straight on to the next advert, so the game stays covered in between.
  if (!waiting_.empty()) return OpenNext();
  Engine::Get().SetCovered(false);
  // The game will not see the fingers it had down lift, so it hears them cancelled as it wakes.
  for (const Touch& touch : Input::touches()) {
    const bool isDown = touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled;
    if (isDown) Input::Push(PointerInput{Action::Cancel, touch.position, touch.id});
  }
}

bool AdLayer::Take(const InputEvent& event) {
  if (const auto* pointer = std::get_if<PointerInput>(&event)) return TakePointer(*pointer);
  if (const auto* key = std::get_if<KeyInput>(&event)) return TakeKey(*key);
  // Input that is neither pointer nor key is held back only under a full-screen advert.
  return fullScreen() != nullptr;
}

bool AdLayer::TakePointer(const PointerInput& pointer) {
  if (pointer.action == Action::Down) {
    AdPanel* panel = PanelAt(pointer.position);
    // One press is tracked at a time: a second finger going down on a panel replaces the first,
    // whose lift then taps nothing.
    if (panel) press_ = {panel, pointer.id, pointer.position};
    return panel != nullptr;
  }
  // Read before the tap, which may close the advert; the lift that closed it must still be kept
  // from the game.
  const bool isCovered = fullScreen() != nullptr;
  if (pointer.action != Action::Move && press_.panel && press_.pointerId == pointer.id) {
    // Cleared before the tap is delivered, since the tap can lead to another advert opening, which
    // must start without a press.
    const Press press = std::exchange(press_, {});
    if (pointer.action == Action::Up && press.panel == PanelAt(pointer.position)) {
      press.panel->Tap(press.position, pointer.position);
    }
  }
  // A Cancel goes through even under an advert, so that the game can let go of a finger it saw go
  // down earlier.
  return isCovered && pointer.action != Action::Cancel;
}

bool AdLayer::TakeKey(const KeyInput& key) {
  // A key that the game saw go down must also come up for it.
  if (!key.down) return takenKeys_.erase(key.key) > 0 && !Input::GetKey(key.key);
  // A held key repeats, also after it has closed the advert.
  if (takenKeys_.contains(key.key)) return true;
  if (!fullScreen_) return false;
  // Remembered before Back closes the advert, so that the key's repeats and its release are
  // recognised afterwards.
  takenKeys_.insert(key.key);
  if (key.key == Key::Back) fullScreen_->Close();
  return true;
}

AdPanel* AdLayer::PanelAt(Vec2 position) const {
  // A full-screen advert is hit at any position, so the banners beneath it get no taps.
  if (fullScreen_) return fullScreen_.get();
  for (const auto& panel : banners_ | std::views::reverse) {
    if (panel && panel->gameObject().activeSelf() && panel->screenRect().Contains(position)) return panel.get();
  }
  return nullptr;
}

}  // namespace engine::ads
