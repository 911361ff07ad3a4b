/*
 * Finds clips by name and plays them through their ClipState, whose enabled flag marks what is
 * playing.
 */
#include "platform/anim/ClipPlayer.h"

namespace engine {

ClipState& ClipPlayer::State(std::string_view clip) {
  const auto found = std::ranges::find(states_, clip, &ClipState::name);
  if (found == states_.end()) throw KeyNotFoundError("'" + name() + "' has no clip '" + std::string(clip) + "'");
  return *found;
}

void ClipPlayer::Play(std::string_view clip) {
  ClipState& chosen = State(clip);
  // The chosen clip keeps its flag, so the next line can tell whether it was already playing.
  for (ClipState& state : states_) state.enabled = state.enabled && &state == &chosen;
  if (!chosen.enabled) chosen.Restart();
}

void ClipPlayer::Stop() {
  for (ClipState& state : states_) {
    state.enabled = false;
    state.time = 0;
  }
}

void ClipPlayer::Sample() {
  for (const ClipState& state : states_) {
    if (state.enabled) state.Sample(gameObject());
  }
}

bool ClipPlayer::isPlaying() const { return std::ranges::any_of(states_, &ClipState::enabled); }

void ClipPlayer::OnEnable() {
  if (!playOnEnable.empty()) Play(playOnEnable);
}

void ClipPlayer::Advance(float seconds) {
  // By index, because a clip event may add a clip, which invalidates a deque's iterators but not
  // references to its elements.
  for (std::size_t i = 0; i < states_.size(); ++i) {
    if (states_[i].enabled) states_[i].Advance(gameObject(), seconds);
  }
}

}  // namespace engine
