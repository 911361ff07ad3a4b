#pragma once
#include "framework/scenes/ControllerSupporter.h"
#include "platform/ui/Builders.h"

namespace Qx {

template <class T>
struct BuiltScreen {
  T& controller;
  engine::GameObject& canvas;  // the screen's content goes under it
};

// Starts a scene builder with what every screen has: a root with the controller and its supporter, one canvas and
// an event system.
template <class T, class... Args>
BuiltScreen<T> BuildScreen(Args&&... args) {
  const engine::DeferredWake untilWired;
  engine::GameObject& root = engine::GameObject::Create("");
  T& controller = root.AddComponent<T>(std::forward<Args>(args)...);
  root.SetName(controller.SceneName());
  engine::Canvas& canvas = engine::MakeCanvas(&root, "Canvas");

  auto& supporter = root.AddComponent<ControllerSupporter>();
  supporter.m_Controller = &controller;
  supporter.m_CanvasArray = {&canvas};
  supporter.m_EventSystem = &engine::MakeEventSystem(&root);
  controller.Supporter = &supporter;
  return {controller, canvas.gameObject()};
}

}  // namespace Qx
