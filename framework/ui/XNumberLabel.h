#pragma once
#include "framework/ui/XText.h"

namespace UI {

// A number that counts up to a new value. It never counts down: it waits out the time and then jumps.
class XNumberLabel : public engine::Component {
 public:
  engine::Handle<XText> Label;
  float MaxDurationPerAnim = 2;

  void Init(int value);
  void Set(int finalValue, bool useEffect);

 protected:
  void Update() override;

 private:
  void show(int value);

  int _value = 0;
  int _finalValue = 0;
  float _timeElapsed = 0;
};

}  // namespace UI
