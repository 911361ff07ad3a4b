/*
 * Runs one coroutine under two result types to show what ends a task and what its Value then
 * gives.
 */
#include "framework/startup/TaskExtensions.h"

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/testing/HeadlessHost.h"

namespace {

using namespace engine;
using Utils::TaskExtensions::StartTask;

Task YieldThenFail() {
  co_yield 1.5;
  co_await EndOfFrame();
  co_yield 7;
  throw IoError("boom");
}

TEST(TaskExtensions, EndsOnAValueOfItsTypeOrKeepsTheException) {
  HeadlessHost host;
  auto& runner = GameObject::Create("runner").AddComponent<Component>();
  const auto number = StartTask<int>(runner, YieldThenFail());
  const auto text = StartTask<std::string>(runner, YieldThenFail());
  // The int task passes over 1.5 and ends on 7; the string task finds no string and runs on into
  // the throw.
  host.Step();
  EXPECT_FALSE(number->task.IsRunning());
  host.Step();
  EXPECT_EQ(number->Value(), 7);
  EXPECT_THROW(text->Value(), IoError);
}

}  // namespace
