#pragma once
#include "framework/scenes/Controller.h"
#include "framework/scenes/Data.h"
#include "framework/ui/XButton.h"
#include "framework/ui/XImage.h"
#include "framework/ui/XText.h"

namespace Scenes::Popups {

// Announces a playground that has just opened: its lock turns into an open one with a burst of sparkles.
class UnlockPlayground : public Qx::Controller {
 public:
  struct UnlockPlaygroundData : Qx::Data {
    explicit UnlockPlaygroundData(int playgroundId) : PlaygroundId(playgroundId) {}
    int PlaygroundId;
  };

  static void Build();

  engine::Handle<UI::XButton> OKBt;
  engine::Handle<UI::XText> Msg;
  engine::Handle<UI::XImage> LockIcon, UnlockIcon;
  engine::Handle<engine::GameObject> EffectTemplate;
  engine::Handle<engine::Transform> EffectParent;

  std::string SceneName() const override;
  void OnActive(const Qx::DataPtr& data) override;
  void OnShown() override;
  void OnHidden() override;

  std::string getMessage() const;
  engine::Task showUnlockEffect(float delayInSeconds);

 private:
  std::shared_ptr<UnlockPlaygroundData> _data;
};

}  // namespace Scenes::Popups
