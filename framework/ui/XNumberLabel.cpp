/*
 * Eases a label's integer toward a target, one step per frame. Set picks between a jump and a
 * count, and Update does nothing once both values agree.
 */
#include "framework/ui/XNumberLabel.h"

#include <cmath>

namespace UI {

void XNumberLabel::Init(int value) {
  _finalValue = value;
  _timeElapsed = 0;
  show(value);
}

void XNumberLabel::Set(int finalValue, bool useEffect) {
  if (!useEffect) return Init(finalValue);
  // An unfinished count settles on its old target first, so the new one starts there.
  if (_value != _finalValue) show(_finalValue);
  _finalValue = finalValue;
  _timeElapsed = 0;
}

void XNumberLabel::Update() {
  if (_value == _finalValue) return;
  if (_timeElapsed > MaxDurationPerAnim) return show(_finalValue);
  _timeElapsed += engine::Time::deltaTime();
  const double blend = _timeElapsed < MaxDurationPerAnim ? _timeElapsed / MaxDurationPerAnim : 1;
  // In double: a float would step past the target once balances reach the millions.
  const int candidate =
      static_cast<int>(std::ceil(std::lerp(static_cast<double>(_value), static_cast<double>(_finalValue), blend)));
  // Counting down makes the candidate smaller, so it is skipped until the timeout above jumps to
  // the target.
  if (candidate >= _value) show(candidate);
}

void XNumberLabel::show(int value) {
  _value = value;
  Label->SetValue(std::to_string(value));
}

}  // namespace UI
