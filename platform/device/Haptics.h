#pragma once
#include "platform/core/Log.h"

namespace engine {

// A desktop has no motor, so the log stands in for it; it claims support so that the calls can be seen there.
class Haptics {
 public:
  static bool IsSupported() { return true; }
  static void LightImpact() { Log::Info("Haptics: light impact"); }
};

}  // namespace engine
