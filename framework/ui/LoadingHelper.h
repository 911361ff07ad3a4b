#pragma once
#include <array>
#include <vector>

#include "platform/anim/SkeletonGraphic.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"

namespace Utils {

// Keeps a loading screen moving. It only decorates: the bar says nothing about real progress.
class LoadingHelper : public engine::Component {
 public:
  // The character's skeleton must have these.
  static constexpr std::array<const char*, 3> Animations{"Sticker_010", "Sticker_015", "Sticker_214"};

  engine::Handle<engine::SkeletonGraphic> _spineGraphic;
  engine::Handle<engine::Image> _loadingBar;
  std::vector<engine::Handle<engine::GameObject>> _dots;

 protected:
  void Awake() override;
  // The tasks start here, not in Awake: the loading overlay is switched off right after it wakes, which ends them.
  void OnEnable() override;

 private:
  engine::Task showDots();
  engine::Task pickAnimation();
};

}  // namespace Utils
