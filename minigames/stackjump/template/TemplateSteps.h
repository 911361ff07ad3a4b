#pragma once
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Handle.h"
#include "platform/core/Task.h"

namespace MiniGames::StackJump::Template {

// A click or a purchase on the component's own source, heard only while the player keeps sound on. Without a clip
// the source's own clip plays.
void PlayOnce(const engine::Handle<engine::AudioSource>& source, const std::shared_ptr<engine::AudioClip>& clip = {});

// Loads an engine scene by name after `seconds` of game time, from a task of the caller.
engine::Task LoadSceneAfter(const char* scene, float seconds);

}  // namespace MiniGames::StackJump::Template
