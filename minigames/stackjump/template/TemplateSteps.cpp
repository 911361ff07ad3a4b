/*
 * Two free functions for scene components to share: a one-shot sound that respects the player's
 * sound switch, and a scene change after a wait.
 */
#include "minigames/stackjump/template/TemplateSteps.h"

#include "framework/audio/AudioPlayer.h"
#include "framework/startup/G.h"
#include "platform/core/Task.h"
#include "platform/scene/SceneLoader.h"

namespace MiniGames::StackJump::Template {

void PlayOnce(const engine::Handle<engine::AudioSource>& source, const std::shared_ptr<engine::AudioClip>& clip) {
  const auto player = G::AudioPlayer();
  if (!source || !player || !player->IsEnableSound()) return;
  const std::shared_ptr<engine::AudioClip>& played = clip ? clip : source->clip();
  if (played) source->PlayOneShot(played);
}

engine::Task LoadSceneAfter(const char* scene, float seconds) {
  // The coroutine keeps the pointer, not the characters, so the name must outlive the wait; a
  // string literal does.
  co_await engine::WaitForSeconds(seconds);
  engine::SceneLoader::Load(scene, engine::LoadMode::Single);
}

}  // namespace MiniGames::StackJump::Template
