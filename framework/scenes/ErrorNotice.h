#pragma once
#include <string>

#include "framework/startup/ServiceRef.h"
#include "platform/core/Log.h"

namespace Qx {

// A message over everything else, for a failure the player has to know about. It needs no service, no asset but
// the font and no open screen, since any of those may be what failed.
class ErrorNotice {
 public:
  static constexpr const char* ObjectName = "ErrorNotice";

  // While one is up, later ones are dropped: they are most often the first one's consequences.
  static void Show(const std::string& message);

  // Runs a screen's code. Any failure is logged and the caller goes on; a missing service is also shown.
  template <class Fn>
  static void Guard(std::string_view context, Fn&& fn) {
    engine::Guarded(context, [&] {
      try {
        fn();
      } catch (const MissingServiceError& error) {
        Show(std::string(error.what()) + ".\nPlease restart the game.");
        throw;
      }
    });
  }
};

}  // namespace Qx
