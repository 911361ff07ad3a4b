#pragma once

namespace AssetBundles {

template <class Command>
class ICommandHandler {
 public:
  virtual ~ICommandHandler() = default;
  virtual void Handle(Command cmd) = 0;
};

}  // namespace AssetBundles
