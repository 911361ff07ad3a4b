/*
 * Shows one food as a button with an icon and passes clicks on to its owner through OnSelected,
 * naming itself as the argument. Init() and OnHidden() form a pair that adds and removes the click
 * listener.
 */
#pragma once
#include "data/Food.h"
#include "framework/ui/XButton.h"
#include "framework/ui/XImage.h"

namespace UI {

class FoodItem : public engine::Component {
 public:
  engine::Event<FoodItem&> OnSelected;
  engine::Handle<XButton> Button;
  engine::Handle<XImage> Icon;

  const Data::Food& FoodData() const { return _data; }
  void SetFoodData(Data::Food data) {
    _data = std::move(data);
    // Read from _data because the parameter has just been moved from.
    Icon->SetImagePath(_data.ImagePath);
  }

  void Init() {
    Button->OnClicked.Add({this, [this](XButton&) { OnSelected.Raise(*this); }});
  }
  void OnHidden() { Button->RemoveAllListeners(); }
  // Stands out from the others; its object stays active either way.
  void SetActive(bool active) {
    Icon->transform().SetLocalScale(engine::Vec3::One() * (active ? 1.5f : 1.0f));
    Icon->SetAlpha(active ? 1.0f : 0.5f);
  }

 private:
  Data::Food _data;
};

}  // namespace UI
