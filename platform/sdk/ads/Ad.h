#pragma once
#include <functional>
#include <string>

#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/sdk/ads/AdScript.h"

namespace engine::ads {

// What the three formats share. Events come through the main-thread queue, never from inside the call that
// caused them, and stop once the advert is destroyed. A handler may destroy or delete the advert.
class Ad : public Object {
 public:
  // Each carries the serving adapter's class name, except OnFailedToLoad, which carries the message.
  using AdEvent = Event<const std::string&>;
  AdEvent OnLoaded, OnFailedToLoad, OnOpening, OnClosed, OnRewarded, OnLeavingApplication;

  Ad& operator=(const Ad&) = delete;

  const std::string& mediationAdapterClassName() const { return adapterClassName_; }

 protected:
  Ad(AdFormat format, std::string unitId);

  void Record(AdCall::Kind kind, const AdRequest& request = {}) const;
  // Asking again for the unit that is on its way joins that load. A failure keeps the advert already held.
  void BeginLoad(const AdRequest& request, std::string unitId);
  virtual void OnFilled() {}
  // Uses up the advert held. With none, only warns.
  void ShowFullScreen();
  // False when no show is scripted for this format.
  bool PlayScriptedShow();
  void Report(ShowStep step);
  void Retire();

  const std::string& unitId() const { return unitId_; }
  bool holdsAdvert() const { return holdsAdvert_; }

 private:
  void CompleteLoad(const LoadOutcome& outcome);
  void Post(AdEvent Ad::*event);
  void Post(std::function<void()> work);

  AdFormat format_;
  std::string unitId_;
  std::string adapterClassName_;
  int latestLoad_ = 0;
  bool loading_ = false;
  bool holdsAdvert_ = false;
};

}  // namespace engine::ads
