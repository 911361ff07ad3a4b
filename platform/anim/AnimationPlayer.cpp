/*
 * Advances the awake players from one shared driver, which joins the animation phase when
 * constructed and gives each enabled player the time of its own clock.
 */
#include "platform/anim/AnimationPlayer.h"

#include "platform/core/Engine.h"
#include "platform/core/Shared.h"

namespace engine {

struct AnimationPlayer::Driver {
  Driver() { Engine::Get().On(Phase::Animation).Add({this, &Driver::AdvanceAll}); }

  void AdvanceAll() {
    // By index: a clip event may wake more players.
    for (std::size_t i = 0; i < players.size(); ++i) {
      AnimationPlayer* player = players[i].get();
      if (!player || !player->isActiveAndEnabled()) continue;
      Guarded("Animation", [player] { player->Advance(ToSeconds(Time::Delta(player->clock))); });
    }
    // Erased after the loop, because removing an entry inside it would shift the next player past
    // the index.
    std::erase(players, nullptr);
  }

  std::vector<Handle<AnimationPlayer>> players;
};

void AnimationPlayer::Awake() { Shared<Driver>().players.emplace_back(this); }

}  // namespace engine
