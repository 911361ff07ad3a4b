/*
 * Runs the tutorial pages from one number, the horizontal scroll position between 0 and 1.
 * Dragging and the next button both update scrollValue, and Refresh then derives the guide text,
 * button text and indicators from it. Leaving the tutorial clears the board's flag and starts
 * play.
 */
#include "minigames/g2048/Tutorial.h"

#include "framework/audio/AudioPlayer.h"
#include "framework/startup/C.h"
#include "framework/startup/G.h"
#include "minigames/frame/SceneSteps.h"

namespace MiniGames::G2048 {

namespace {

enum class Page { First, Middle, Last };

// The middle range is tested first, so 0.66 itself counts as Middle: 0.2 is First, 0.5 Middle and
// 0.7 Last.
Page PageAt(float step) {
  if (step >= 0.33f && step <= 0.66f) return Page::Middle;
  return step >= 0.66f ? Page::Last : Page::First;
}

void ClickSound() { G::AudioPlayer()->PlaySound(C::AudioIds::Sound::MiniGames::ButtonClicked); }

}  // namespace

void Tutorial::Awake() {
  if (!scrollView) return;
  scrollView->onValueChanged.Add({this, &Tutorial::PageViewChangeValueEvent});
  scrollView->onEndDrag.Add({this, &Tutorial::onEndDrag});
}

// Sets only the guide text; the button text and indicators are first set by a Refresh.
void Tutorial::Start() { SetTextGuide(0); }

void Tutorial::SetTextGuide(float step) {
  switch (PageAt(step)) {
    case Page::First: textGuide->text = "SWIPE TO MOVE ALL TILES"; break;
    case Page::Middle: textGuide->text = "WHEN TWO TILES WITH THE SAME,\nTHEY MERGE INTO ONE!"; break;
    case Page::Last: textGuide->text = "IT'S OVER WHEN THE BOARD\n FILL UP..."; break;
  }
}

void Tutorial::SetTitleButtonNext(float step) {
  const auto grey = [](float level) { return engine::Color{level, level, level, 1}; };
  switch (PageAt(step)) {
    case Page::First:
      textStep->text = "1/3 Next";
      textStep->color = grey(0.188f);
      break;
    case Page::Middle:
      textStep->text = "2/3 Next";
      // At exactly 0.66 the middle page already takes the last page's grey.
      textStep->color = grey(step == 0.66f ? 0.19f : 0.188f);
      break;
    case Page::Last:
      textStep->text = "3/3";
      textStep->color = grey(0.19f);
      break;
  }
}

void Tutorial::SetStatusIndicator(float step) {
  const Page page = PageAt(step);
  imgIndicator1->gameObject().SetActive(page == Page::First);
  imgIndicator2->gameObject().SetActive(page == Page::Middle);
  imgIndicator3->gameObject().SetActive(page == Page::Last);
}

void Tutorial::Refresh() {
  SetTextGuide(scrollValue);
  SetTitleButtonNext(scrollValue);
  SetStatusIndicator(scrollValue);
}

void Tutorial::NextTutorial() {
  ClickSound();
  const Page page = PageAt(scrollValue);
  // Steps from the first page to 0.5 and from the middle to 1. On the last page the value stays as
  // it is, so the view is not moved.
  const float next = page == Page::Middle ? 1.0f : page == Page::First ? 0.5f : scrollValue;
  if (next != scrollValue) {
    scrollValue = next;
    scrollView->SetNormalizedPosition({scrollValue, 0});
  }
  Refresh();
}

void Tutorial::PageViewChangeValueEvent(engine::Vec2 value) {
  scrollValue = value.x;
  Refresh();
}

// The value is ignored because scrollValue already holds the latest position.
void Tutorial::PageViewEndChangeValueEvent(float /*value*/) { Refresh(); }

void Tutorial::SkipTutorial() {
  ClickSound();
  gameObject().SetActive(false);
  // The flag is cleared before StartPlay, so play begins with the board out of tutorial mode.
  gameManager->isTutorial = false;
  Frame::SceneSteps::StartPlay();
}

void Tutorial::StartGame() { SkipTutorial(); }

}  // namespace MiniGames::G2048
