/*
 * An XButton tagged with the action it stands for, NONE by default.
 */
#pragma once
#include "framework/ui/XButton.h"

namespace UI {

class ActionButton : public XButton {
 public:
  enum class Type { NONE, CONFIRM, CLOSE, ROTATE, REMOVE, REFILL, CLEAN };

  Type ActionType = Type::NONE;
};

}  // namespace UI
