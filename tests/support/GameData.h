#pragma once
#include <memory>

#include "data/DataService.h"
#include "framework/startup/G.h"
#include "platform/core/GameObject.h"
#include "platform/testing/HeadlessHost.h"

namespace test_support {

// Steps frames until the task has ended and rethrows its failure.
inline void RunToEnd(engine::HeadlessHost& host, engine::Task task) {
  auto& runner = engine::GameObject::Create("TaskRunner").AddComponent<engine::Component>();
  engine::DontDestroyOnLoad(runner.gameObject());
  const engine::TaskHandle running = runner.StartCoroutine(std::move(task));
  const bool ended = host.StepUntil([&] { return !running.IsRunning(); });
  engine::DestroyImmediate(&runner.gameObject());
  if (!ended) throw engine::InvalidStateError("the task did not end");
  if (running.Exception()) std::rethrow_exception(running.Exception());
}

// Loads the shipped tables (or what AssetStore::Override put in their place) into G. Takes a few frames.
inline Data::DataService& StartData(engine::HeadlessHost& host) {
  G::services()._dataService = std::make_shared<Data::DataService>();
  RunToEnd(host, G::DataService()->Init());
  return *G::DataService();
}

}  // namespace test_support
