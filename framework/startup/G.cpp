/*
 * Reads the audio player from G's shared services, null until it is built.
 */
#include "framework/startup/G.h"

#include "framework/audio/AudioPlayer.h"

ServiceRef<AudioPlayer> G::AudioPlayer() { return {services()._audioPlayer.get(), "audio player"}; }
