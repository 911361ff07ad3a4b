#pragma once
#include <string>

#include "framework/ui/XButton.h"

namespace UI {

class ShopButton : public engine::Component {
 public:
  engine::Event<ShopButton&> OnClick;
  engine::Handle<XButton> Button;
  std::string Key;        // the shop item's id
  std::string PackageId;  // the pack it stands for, if any
  engine::Handle<engine::GameObject> Coin;

 protected:
  void Start() override {
    Button->OnClicked.Add({this, [this](XButton&) { OnClick.Raise(*this); }});
  }
  void OnDestroy() override {
    if (Button) Button->RemoveAllListeners();
  }
};

}  // namespace UI
