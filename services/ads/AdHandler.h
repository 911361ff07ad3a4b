#pragma once
#include <string>

#include "platform/core/Delegate.h"

namespace Framework::Interface::Ads {

// Receives the class name of the mediation adapter that served the advert or, for a failed load, the message.
using AdHandler = engine::Delegate<const std::string&>;

}  // namespace Framework::Interface::Ads
