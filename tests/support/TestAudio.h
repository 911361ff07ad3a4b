/*
 * Builds an audio player on its own game object, publishes it through G, and counts plays from the
 * engine's recording.
 */
#pragma once
#include <string>

#include "framework/audio/AudioCatalog.h"
#include "framework/startup/G.h"
#include "platform/audio/Audio.h"
#include "platform/core/GameObject.h"

// Puts a ready audio player with the game's clips into G.
inline AudioPlayer& InstallAudioPlayer() {
  auto& player = engine::GameObject::Create("AudioPlayer").AddComponent<AudioPlayer>();
  player.Init();
  player.Ready(AudioCatalog::Audios(), AudioCatalog::RegularAudioIds());
  G::services()._audioPlayer = &player;
  return player;
}

// Takes the bare id: "click" is looked up as "Audio/click".
inline int TimesPlayed(const std::string& audioId) { return engine::Audio::Recording().Count("Audio/" + audioId); }
