/*
 * An XButton that also carries a step number, 0 by default.
 */
#pragma once
#include "framework/ui/XButton.h"

namespace UI {

class TutorialButton : public XButton {
 public:
  int Step = 0;
};

}  // namespace UI
