#pragma once
#include <string>
#include <vector>

#include "framework/audio/AudioPlayer.h"

// What the start-up hands to AudioPlayer::Ready.
namespace AudioCatalog {

// The clip "Audio/<id>" for every id of C::AudioIds. No file is read until its clip is played.
std::vector<AudioPlayer::AudioClipData> Audios();
// The sounds that come in bursts.
std::vector<std::string> RegularAudioIds();

}  // namespace AudioCatalog
