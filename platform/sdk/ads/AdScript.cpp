/*
 * Keeps a queue of scripted loads and one of scripted shows for each format, and a log of calls,
 * in one shared state. Scripts are added at the back and taken from the front, so each is used up
 * in the order it was queued.
 */
#include "platform/sdk/ads/AdScript.h"

#include <algorithm>
#include <map>

#include "platform/core/Shared.h"

namespace engine::ads {
namespace {

constexpr std::size_t MaxCalls = 4096;

struct ScriptState {
  std::map<AdFormat, std::deque<LoadOutcome>> loads;
  std::map<AdFormat, std::deque<std::vector<ShowStep>>> shows;
  std::deque<AdCall> calls;
};

ScriptState& State() { return Shared<ScriptState>(); }

template <class T>
std::optional<T> TakeFirst(std::deque<T>& queue) {
  // Nullopt means that nothing is scripted, which differs from a scripted show with an empty list
  // of steps.
  if (queue.empty()) return std::nullopt;
  T first = std::move(queue.front());
  queue.pop_front();
  return first;
}

}  // namespace

void AdScript::QueueLoad(AdFormat format, LoadOutcome outcome) { State().loads[format].push_back(std::move(outcome)); }

void AdScript::QueueShow(AdFormat format, std::vector<ShowStep> steps) {
  State().shows[format].push_back(std::move(steps));
}

const std::deque<AdCall>& AdScript::calls() { return State().calls; }

int AdScript::CountCalls(AdFormat format, AdCall::Kind kind) {
  // A call recorded without a format, as Initialize is, matches none of the formats here.
  return static_cast<int>(
      std::ranges::count_if(calls(), [&](const AdCall& call) { return call.format == format && call.kind == kind; }));
}

void AdScript::ClearCalls() { State().calls.clear(); }

std::optional<LoadOutcome> AdScript::TakeLoad(AdFormat format) { return TakeFirst(State().loads[format]); }

std::optional<std::vector<ShowStep>> AdScript::TakeShow(AdFormat format) { return TakeFirst(State().shows[format]); }

void AdScript::Record(AdCall call) {
  // Makes room before adding, so the 4097th call pushes out the first.
  if (State().calls.size() == MaxCalls) State().calls.pop_front();
  State().calls.push_back(std::move(call));
}

}  // namespace engine::ads
