#pragma once
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/ads/AdFormat.h"
#include "platform/sdk/ads/AdRequest.h"

namespace engine::ads {

struct LoadOutcome {
  bool filled = true;
  // The serving adapter's class name, or the failure message.
  std::string text;

  static LoadOutcome Fill(std::string adapterClassName) { return {true, std::move(adapterClassName)}; }
  static LoadOutcome Fail(std::string message) { return {false, std::move(message)}; }
};

// What can happen to an advert once it has opened.
enum class ShowStep { Click, Reward, Close };

struct AdCall {
  enum class Kind { Initialize, Create, Load, Show, Hide, Destroy };

  Kind kind;
  std::optional<AdFormat> format;  // none for Initialize
  std::string id;                  // the unit id; for Initialize, the application id
  AdRequest request;               // of a Load
};

// Lets a test decide what the SDK does and see what it was asked. Each queued outcome serves once, in order;
// with none queued, loads follow the settings and a show waits for the player.
class AdScript {
 public:
  static void QueueLoad(AdFormat format, LoadOutcome outcome);
  // The next show of that format opens and goes through `steps` on the following frame, with no overlay.
  // Without a Close among them it never closes.
  static void QueueShow(AdFormat format, std::vector<ShowStep> steps);

  // Oldest first. Only the latest few thousand are kept, so that a long session does not grow.
  static const std::deque<AdCall>& calls();
  static int CountCalls(AdFormat format, AdCall::Kind kind);
  static void ClearCalls();

 private:
  friend class Ad;
  friend class MobileAds;
  static std::optional<LoadOutcome> TakeLoad(AdFormat format);
  static std::optional<std::vector<ShowStep>> TakeShow(AdFormat format);
  static void Record(AdCall call);
};

}  // namespace engine::ads
