/*
 * Runs a state machine over clips. The Add methods fill the tables of states, transitions and
 * parameters; Advance enters a state, looks for a transition that applies and moves the current
 * clip on. Transitions hold indices into states_, resolved when they are added, so their states
 * must be added first. Triggers and bools share one map of flags, while an end transition reads
 * reachedEnd_ as the previous Advance left it.
 */
#include "platform/anim/Animator.h"

namespace engine {

Animator& Animator::AddState(AnimationClip clip) {
  states_.emplace_back(std::move(clip));
  return *this;
}

Animator& Animator::AddTriggerTransition(std::string_view from, std::string_view to, const std::string& trigger) {
  return AddTransition(from, to, Condition::Trigger, trigger, true);
}

Animator& Animator::AddBoolTransition(std::string_view from, std::string_view to, const std::string& parameter,
                                      bool value) {
  return AddTransition(from, to, Condition::Bool, parameter, value);
}

Animator& Animator::AddEndTransition(std::string_view from, std::string_view to) {
  return AddTransition(from, to, Condition::End, {}, true);
}

Animator& Animator::AddTransition(std::string_view from, std::string_view to, Condition condition,
                                  const std::string& parameter, bool value) {
  Transition transition{std::nullopt, IndexOf(to), condition, parameter, value};
  if (from != AnyState) transition.from = IndexOf(from);
  transitions_.push_back(std::move(transition));
  // Emplace leaves an existing entry alone, so another transition on the same parameter does not
  // clear a value already set.
  if (condition != Condition::End) parameters_.emplace(parameter, false);
  return *this;
}

void Animator::SetBool(std::string_view parameter, bool value) {
  // GetBool throws for an unknown parameter, so the find here cannot miss.
  if (GetBool(parameter) != value) parameters_.find(parameter)->second = value;
}

bool Animator::GetBool(std::string_view parameter) const {
  const auto found = parameters_.find(parameter);
  if (found != parameters_.end()) return found->second;
  throw KeyNotFoundError("'" + name() + "' has no animator parameter '" + std::string(parameter) + "'");
}

const ClipState& Animator::currentState() const {
  if (states_.empty()) throw InvalidStateError("the animator of '" + name() + "' has no states");
  return states_[current_];
}

std::size_t Animator::IndexOf(std::string_view state) const {
  const auto found = std::ranges::find(states_, state, &ClipState::name);
  if (found != states_.end()) return found - states_.begin();
  throw KeyNotFoundError("'" + name() + "' has no animator state '" + std::string(state) + "'");
}

void Animator::OnDisable() {
  current_ = 0;
  // Makes the next Advance enter state 0 afresh. Bools keep their values; triggers are dropped
  // below.
  entered_ = false;
  for (const Transition& transition : transitions_) {
    if (transition.condition == Condition::Trigger) ResetTrigger(transition.parameter);
  }
}

bool Animator::Applies(const Transition& transition) const {
  if (transition.from && transition.from != current_) return false;
  // A bool stays set, so from any state it would restart its target in every frame.
  if (!transition.from && transition.condition == Condition::Bool && transition.to == current_) return false;
  return transition.condition == Condition::End ? reachedEnd_ : GetBool(transition.parameter) == transition.value;
}

void Animator::Enter(std::size_t state) {
  current_ = state;
  entered_ = true;
  reachedEnd_ = false;
  states_[state].Restart();
}

void Animator::Advance(float seconds) {
  if (states_.empty()) return;
  if (!entered_) Enter(0);
  const auto taken = std::ranges::find_if(transitions_, [this](const Transition& t) { return Applies(t); });
  if (taken != transitions_.end()) {
    // Used up on entering, so one SetTrigger causes one transition, even when others wait for the
    // same trigger.
    if (taken->condition == Condition::Trigger) ResetTrigger(taken->parameter);
    Enter(taken->to);
  }
  // A clip that ended without looping has turned itself off. Returning here keeps reachedEnd_
  // true, so an end transition can still be taken in a later frame.
  if (!states_[current_].enabled) return;
  // Set beforehand, so that a clip event that enters another state clears it for good.
  reachedEnd_ = true;
  if (!states_[current_].Advance(gameObject(), seconds)) reachedEnd_ = false;
}

}  // namespace engine
