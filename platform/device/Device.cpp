/*
 * Sets the defaults a device starts with. They read the engine's options, so the engine must be
 * reachable through Engine::Get before the first Device::Get.
 */
#include "platform/device/Device.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Shared.h"

namespace engine {

Device& Device::Get() { return Shared<Device>(); }

Device::Device()
    : hasNetwork([] { return true; }),
      openLink([](const std::string& url) {
        Log::Info("Link (no browser in this run): " + Shortened(url));
        return true;
      }),
      picturesFolder(Engine::Get().options().dataFolder / "Pictures") {}

}  // namespace engine
