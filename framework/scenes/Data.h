#pragma once
#include <memory>

#include "platform/core/Delegate.h"

namespace Qx {

class Controller;

// What an opener hands to a screen; a screen that takes parameters has a subclass. Opener and screen share it.
struct Data {
  using CallbackDelegate = engine::Delegate<Controller&>;

  Data() = default;
  Data(CallbackDelegate onShown, CallbackDelegate onHidden)
      : OnShown(std::move(onShown)), OnHidden(std::move(onHidden)) {}
  virtual ~Data() = default;

  CallbackDelegate OnShown, OnHidden;
};

using DataPtr = std::shared_ptr<Data>;

}  // namespace Qx
