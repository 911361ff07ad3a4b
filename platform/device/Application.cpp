/*
 * Answers from the running engine's options and hands network and link requests to the current
 * Device. OpenURL checks the address before the device sees it, and logs both a refusal and a
 * failed handover.
 */
#include "platform/device/Application.h"

#include <SDL_stdinc.h>

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/settings/Config.h"

namespace engine {
namespace {

bool IsWebAddress(const std::string& url) {
  // Read as unsigned so that bytes above 0x7F, as in UTF-8 text, don't turn negative and count as
  // control characters.
  if (std::ranges::any_of(url, [](unsigned char c) { return c <= ' ' || c == 0x7f; })) return false;
  for (const std::string_view scheme : {"http://", "https://"}) {
    if (SDL_strncasecmp(url.c_str(), scheme.data(), scheme.size()) != 0) continue;
    const std::size_t hostEnd = std::min(url.find_first_of("/\\?#", scheme.size()), url.size());
    return hostEnd > scheme.size();
  }
  return false;
}

}  // namespace

const std::string& Application::identifier() { return Engine::Get().options().applicationId; }
const std::string& Application::version() { return Engine::Get().options().applicationVersion; }
const std::filesystem::path& Application::persistentDataPath() { return Engine::Get().options().dataFolder; }

bool Application::IsInternetReachable() {
  const std::string forced = Config::GetString("device.network");
  if (forced == "online") return true;
  if (forced == "offline") return false;
  return Device::Get().hasNetwork();
}

bool Application::OpenURL(const std::string& url) {
  if (!IsWebAddress(url)) {
    Log::Error("Refused to open '" + Shortened(url) + "': only http and https links are opened");
    return false;
  }
  if (Device::Get().openLink(url)) return true;
  Log::Error("Could not open the link " + Shortened(url));
  return false;
}

}  // namespace engine
