/*
 * Runs a full-screen advert from its drawing to its closing. A video length in the show turns it
 * into a rewarded video, for which Tick adds up the time watched until the reward is earned.
 * Clicks, the reward and the closing go out through the show's report delegate, while a separate
 * delegate tells the owner that the screen is free.
 */
#include "platform/sdk/ads/view/FullScreenPanel.h"

#include "platform/core/Engine.h"
#include "platform/device/Screen.h"
#include "platform/sdk/ads/view/AdDrawing.h"

namespace engine::ads {
namespace {

// The layout is made for a screen whose shorter side is 360 of these.
float Unit() { return std::min(Screen::width(), Screen::height()) / 360.0f; }

// Centred across the screen, its middle `up` units above the screen's.
Rect Row(float up, float width, float height) {
  // The half unit turns full sizes into distances from the centre. On a screen of 720 by 1280 a
  // unit is 2 pixels, so Row(60, 300, 190) is 600 by 380 around (360, 760).
  const Vec2 center = Screen::size() / 2 + Vec2{0, up * Unit()}, half = Vec2{width, height} * (Unit() / 2);
  return Rect::FromCorners(center - half, center + half);
}

}  // namespace

Rect FullScreenPanel::closeButtonRect() const {
  // Insets the button 12 units from the top right: on a screen of 720 by 1280 it spans (600, 1160)
  // to (696, 1256).
  const Vec2 corner = Screen::size() - Vec2{12, 12} * Unit();
  return Rect::FromCorners(corner - Vec2{48, 48} * Unit(), corner);
}

Rect FullScreenPanel::linkButtonRect() const { return Row(-130, 180, 48); }

void FullScreenPanel::Awake() {
  GameObject& canvas = gameObject();
  const bool isVideo = show_.videoLength.has_value();
  DrawBox(canvas, "Backdrop", Rect::FromCorners({}, Screen::size()), Palette::Backdrop);
  DrawBox(canvas, "Card", Row(60, 300, 190), isVideo ? Palette::Video : Palette::Accent, 16 * Unit());
  DrawLabel(canvas, "Title", Row(78, 280, 44), TestAdvertTitle, 32 * Unit());
  DrawLabel(canvas, "Format", Row(38, 280, 28), isVideo ? "Rewarded video" : "Interstitial", 18 * Unit());
  DrawBox(canvas, "Link", linkButtonRect(), Palette::Control, 24 * Unit());
  DrawLabel(canvas, "LinkCaption", linkButtonRect(), "Learn more", 16 * Unit());
  DrawCloseButton();
  // An interstitial stops here and leaves progress_ and status_ null, so ShowProgress must run
  // only for a video.
  if (!isVideo) return;

  const Rect bar = Row(-54, 300, 6);
  DrawBox(canvas, "Track", bar, Palette::Control);
  progress_ = &DrawBox(canvas, "Progress", bar, Palette::Progress);
  progress_->fillMethod = Image::Fill::Horizontal;
  status_ = &DrawLabel(canvas, "Status", Row(-78, 340, 24), "", 16 * Unit());
  ShowProgress();
}

void FullScreenPanel::DrawCloseButton() {
  const Rect button = closeButtonRect();
  DrawBox(gameObject(), "Close", button, Color::White()).sprite = Sprite::Circle();
  DrawLabel(gameObject(), "CloseCaption", button, "\u2715", 26 * Unit()).color = Palette::Backdrop;
}

void FullScreenPanel::ShowProgress() {
  const Ticks length = *show_.videoLength;
  // The last frame can overshoot the length, so the rest is held at zero. The next line then gives
  // a full bar, and a video of zero length never divides by zero.
  const Ticks left = std::max(length - watched_, Ticks::zero());
  progress_->fillAmount = left > Ticks::zero() ? ToSeconds(watched_) / ToSeconds(length) : 1;
  // Rounded up, so 0.2 s left still reads as 1 and the earned text waits until nothing is left.
  const auto seconds = static_cast<int>(std::chrono::ceil<std::chrono::seconds>(left).count());
  // Changes the text only when the whole second does. The field starts at -1, which no count
  // equals, so the first call always writes.
  if (std::exchange(shownSeconds_, seconds) == seconds) return;
  status_->text = seconds > 0 ? "Reward in " + std::to_string(seconds) + " s" : "Reward earned. Close to collect it.";
}

void FullScreenPanel::Tap(Vec2 down, Vec2 up) {
  // The press must begin and end on the same button, so sliding off before lifting calls it off.
  const auto hit = [&](const Rect& button) { return button.Contains(down) && button.Contains(up); };
  if (hit(closeButtonRect())) return Close();
  if (hit(linkButtonRect())) show_.report(ShowStep::Click);
}

void FullScreenPanel::Close() {
  // The object is switched off before the report goes out, so a Close made again from a handler
  // returns here and the closing is reported once.
  if (!gameObject().activeSelf()) return;
  gameObject().SetActive(false);
  Destroy(&gameObject());
  // Reported before closed_, which can open the next advert at once, so this closing comes ahead
  // of that opening.
  show_.report(ShowStep::Close);
  closed_();
}

void FullScreenPanel::Tick() {
  // No time counts while the engine is paused. Once the reward is earned Tick does nothing more,
  // so it is reported once.
  if (!show_.videoLength || rewardEarned_ || Engine::Get().isPaused()) return;
  // Capped, because the long frame after a stay in the background is not time spent watching.
  watched_ += std::min(Time::Delta(Clock::Real), Time::MaxFrame);
  rewardEarned_ = watched_ >= *show_.videoLength;
  ShowProgress();
  if (rewardEarned_) show_.report(ShowStep::Reward);
}

}  // namespace engine::ads
