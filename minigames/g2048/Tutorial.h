/*
 * Declares the tutorial component, whose scroll handlers, buttons and text setters all work from
 * the shared scrollValue.
 */
#pragma once
#include "minigames/g2048/GameManager.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

namespace MiniGames::G2048 {

// The three pages of the first visit, side by side in a horizontal scroll view.
class Tutorial : public engine::Component {
 public:
  engine::Handle<engine::Text> textGuide, textStep;
  engine::Handle<engine::Image> imgIndicator1, imgIndicator2, imgIndicator3;
  engine::Handle<engine::ScrollView> scrollView;
  engine::Handle<GameManager> gameManager;
  // Horizontal scroll position: 0 is the first page, 0.5 the middle, 1 the last. Written by scroll
  // events and by NextTutorial.
  float scrollValue = 0;

  void NextTutorial();
  void SkipTutorial();
  void StartGame();
  void PageViewChangeValueEvent(engine::Vec2 value);
  void PageViewEndChangeValueEvent(float value);

  void SetTextGuide(float step);
  void SetTitleButtonNext(float step);
  void SetStatusIndicator(float step);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Refresh();
  // Adapts the scroll view's end-of-drag event to the handler that takes a value.
  void onEndDrag() { PageViewEndChangeValueEvent(scrollValue); }
};

}  // namespace MiniGames::G2048
