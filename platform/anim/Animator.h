#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationPlayer.h"
#include "platform/anim/ClipState.h"

namespace engine {

// A state machine of clips. It stands in its first state whenever it is enabled and takes at most one transition
// a frame, the first added that applies, so a trigger shows in the current state only after the frame's updates.
// An unknown state or parameter is a KeyNotFoundError.
class Animator : public AnimationPlayer {
 public:
  static constexpr std::string_view AnyState{};

  // The state has the clip's name.
  Animator& AddState(AnimationClip clip);
  Animator& AddTriggerTransition(std::string_view from, std::string_view to, const std::string& trigger);
  Animator& AddBoolTransition(std::string_view from, std::string_view to, const std::string& parameter, bool value);
  // Taken when the clip of `from` reaches its end.
  Animator& AddEndTransition(std::string_view from, std::string_view to);

  // A trigger stays set until a transition uses it or the animator is disabled.
  void SetTrigger(std::string_view trigger) { SetBool(trigger, true); }
  void ResetTrigger(std::string_view trigger) { SetBool(trigger, false); }
  void SetBool(std::string_view parameter, bool value);
  bool GetBool(std::string_view parameter) const;

  // Enters the state now, at its beginning, even when it is the current one.
  void Play(std::string_view state) { Enter(IndexOf(state)); }
  // Throws InvalidStateError when there are no states.
  const ClipState& currentState() const;

 protected:
  void OnDisable() override;
  void Advance(float seconds) override;

 private:
  enum class Condition { Trigger, Bool, End };
  struct Transition {
    std::optional<std::size_t> from;
    std::size_t to;
    Condition condition;
    std::string parameter;
    bool value;
  };

  Animator& AddTransition(std::string_view from, std::string_view to, Condition condition, const std::string& parameter,
                          bool value);
  std::size_t IndexOf(std::string_view state) const;
  bool Applies(const Transition& transition) const;
  void Enter(std::size_t state);

  std::vector<ClipState> states_;
  std::vector<Transition> transitions_;
  std::map<std::string, bool, std::less<>> parameters_;
  std::size_t current_ = 0;
  bool entered_ = false;
  bool reachedEnd_ = false;
};

}  // namespace engine
