#pragma once
#include <string>

#include "platform/core/Delegate.h"
#include "platform/core/Object.h"

namespace MiniGames::Frame {

// A rewarded video through the relay, as every mini-game asks for one: the placement name stored first, the
// relay's success and failure callbacks tied to `receiver` and cleared before either outcome runs. The relay's
// no-advert callback is left alone, so with no video loaded the relay only asks for one.
class RewardedVideo {
 public:
  // True when a video was loaded, so that it is now up.
  static bool Watch(engine::Object& receiver, const std::string& placement, engine::Delegate<> onSuccess,
                    engine::Delegate<> onFailure);
  // Takes back the callbacks that Watch set, as a screen does on being hidden.
  static void Clear();
};

}  // namespace MiniGames::Frame
