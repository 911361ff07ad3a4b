#pragma once
#include <string>
#include <vector>

#include "framework/audio/AudioPlayer.h"

namespace Entrances {

// The start-up, in the first scene: sets the engine up, brings the services up and opens the first screen.
class DebugBuild : public engine::Component {
 public:
  struct AudioData {
    std::vector<AudioPlayer::AudioClipData> Audios;
    std::vector<std::string> RegularAudioIds;
  };
  struct SuperData {
    DebugBuild::AudioData AudioData;
  };

  SuperData _superData;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void addObjects();
  void initGameSettings();
  engine::Task initAllServices();
  engine::Task openFirstScene();
  void initTracking();
  void registerAdEvents();
  void preLoadAds();

  bool _isGameReady = false;
};

}  // namespace Entrances
