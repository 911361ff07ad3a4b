/*
 * Runs a feedback form that gives way to a thank-you panel. Send checks both fields, then either
 * swaps the panels or flashes each rejected field red with a hint. OnActive has to come first,
 * since it records the background colours to which the flashes return. Every way out goes through
 * close, which tells the opener before the popup goes.
 */
#include "hub/settings/FeedbackController.h"

#include "framework/scenes/SceneManager.h"
#include "framework/startup/C.h"
#include "framework/utils/TextHelper.h"
#include "platform/anim/Tweens.h"
#include "platform/core/Utf8.h"

namespace Scenes::Popups {

using namespace engine;

namespace {

constexpr Color Alert{1, 0, 0, 1};
constexpr int Flashes = 3;
constexpr float FlashSeconds = 0.1f;

}  // namespace

std::string FeedbackController::SceneName() const { return C::Scenes::Popups::Feedback; }

// The Image must sit on the same object as the field; it is dereferenced unchecked.
Image& FeedbackController::Background(const InputField& field) { return *field.GetComponent<Image>(); }

void FeedbackController::OnActive(const Qx::DataPtr& data) {
  CloseBtn->OnClicked.Add({this, [this](UI::XButton&) { close(); }});
  OkBtn->OnClicked.Add({this, [this](UI::XButton&) { close(); }});
  SendBtn->OnClicked.Add({this, [this](UI::XButton&) { onSendClicked(); }});
  Email->SetText("");
  Content->SetText("");
  _contentColor = Background(*Content).color;
  _emailColor = Background(*Email).color;
  EmailPlaceholder->SetValue(Utils::TextHelper::GetTextByKey("email_placeholder"));
  FeedbackPlaceholder->SetValue(Utils::TextHelper::GetTextByKey("feedback_placeholder"));
  // An earlier showing may have ended on the thank-you panel, so both panels are reset.
  ThankYouPopup->SetActive(false);
  FeedbackPopup->SetActive(true);
  _data = std::dynamic_pointer_cast<Data>(data);
  // Missing or foreign data is replaced by an empty record, so _data is set from here on.
  if (!_data) _data = std::make_shared<Data>();
}

void FeedbackController::OnHidden() {
  CloseBtn->RemoveAllListeners();
  OkBtn->RemoveAllListeners();
  SendBtn->RemoveAllListeners();
}

void FeedbackController::onSendClicked() {
  if (!checkFeedback()) return;
  FeedbackPopup->SetActive(false);
  ThankYouPopup->SetActive(true);
}

// Goes on to the text after a bad address, so that both fields can flash at one tap.
bool FeedbackController::checkFeedback() {
  bool result = true;
  // Only an '@' is required: "a@" passes, "abc" does not.
  if (Email->text().find('@') == std::string::npos) {
    EmailPlaceholder->SetValue(Utils::TextHelper::GetTextByKey("email_invalid"));
    alertEmail();
    result = false;
  }
  // Counts UTF-16 units, not bytes or characters: an accented letter such as é is one, most emoji
  // are two or more. Text that is long enough returns the verdict on the address.
  if (Utf8::Utf16Length(Content->text()) >= MinimumFeedbackLength) return result;
  FeedbackPlaceholder->SetValue(Utils::TextHelper::GetTextByKey("feedback_invalid"));
  alertFeedback(Content->text());
  return false;
}

// Red and back three times, on the real clock, so that a paused game does not hold the alert.
void FeedbackController::flash(InputField& field, Color restore, Delegate<> done) {
  Image& background = Background(field);
  // A second tap may come during a flash. The running tweens are stopped and the colour put back
  // first, so that two flashes never pull at one background.
  Tweens::KillAll(background.gameObject());
  background.color = restore;
  // Each loop takes 0.1 seconds to red and 0.1 back, so `done` runs after 0.6 seconds.
  Tweens::NewSequence(background)
      .Append(Tweens::Tint(background, Alert, FlashSeconds).SetEase(Ease::Linear))
      .Append(Tweens::Tint(background, restore, FlashSeconds).SetEase(Ease::Linear))
      .SetLoops(Flashes)
      .SetClock(Clock::Real)
      .OnComplete(std::move(done));
}

void FeedbackController::alertEmail() {
  flash(*Email, _emailColor, {this, &FeedbackController::restoreEmailPlaceholder});
}

void FeedbackController::alertFeedback(std::string content) {
  // Kept for restoreFeedback, which runs only when the flash is over.
  _flashedContent = std::move(content);
  flash(*Content, _contentColor, {this, &FeedbackController::restoreFeedback});
}

void FeedbackController::restoreEmailPlaceholder() { EmailPlaceholder->SetValue("Enter Email..."); }

void FeedbackController::restoreFeedback() {
  // With text in the field, that text is written back. An empty field was showing the hint
  // instead, so there the usual placeholder returns.
  if (!_flashedContent.empty()) {
    Content->SetText(_flashedContent);
  } else {
    FeedbackPlaceholder->SetValue("Enter feedback here...");
  }
  _flashedContent.clear();
}

void FeedbackController::close() {
  // The callback is optional, and runs while the popup is still open.
  if (_data && _data->OnClose) _data->OnClose();
  Qx::SceneManager::Close(false);
}

}  // namespace Scenes::Popups
