#pragma once
#include "platform/core/GameObject.h"
#include "platform/device/Screen.h"

namespace Utils {

class EngineHelper {
 public:
  static bool IsIpad() { return false; }
  // A screen at least twice as tall as it is wide.
  static bool IsSpecialResolution() { return engine::Screen::height() >= 2 * engine::Screen::width(); }

  template <class T>
  static T& EnsureComponent(engine::GameObject& object) {
    T* existing = object.GetComponent<T>();
    return existing ? *existing : object.AddComponent<T>();
  }
};

}  // namespace Utils
