#pragma once
#include <deque>
#include <memory>
#include <optional>

#include "platform/core/Component.h"
#include "services/download/AssetBundleManager.h"

namespace Utils {

// A queue in front of the bundle manager, which it initialises at the first request made while online.
class AssetBundleHelper : public engine::Component {
 public:
  // `onComplete` runs only if the bundle arrives.
  void GetBundle(const std::string& bundleName, AssetBundles::BundleCallback onComplete);

 protected:
  void Awake() override;

 private:
  enum class State { Ready, Loading };
  struct BundleDownloadCmd {
    std::string BundleName;
    engine::Event<AssetBundles::BundlePtr> OnCompletes;
  };

  engine::Task initialize();
  void onInitialized(bool success);
  void runNextCommand();
  void onBundleAnswer(AssetBundles::BundlePtr bundle);

  std::unique_ptr<AssetBundles::AssetBundleManager> _abm;
  bool _isReady = false;
  std::deque<BundleDownloadCmd> _cmds;
  State _state = State::Ready;
  std::optional<BundleDownloadCmd> _currentCmd;
};

}  // namespace Utils
