#pragma once

namespace UI {

// A page of a tab group.
class ITabView {
 public:
  virtual ~ITabView() = default;
  virtual void OnCreateView() = 0;
  virtual void OnFocus() = 0;
  virtual void OnLoseFocus() = 0;
  virtual void OnHiddenView() = 0;
};

}  // namespace UI
