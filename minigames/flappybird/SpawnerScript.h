#pragma once
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/physics/ContactListeners.h"

namespace MiniGames::FlappyBird {

// Places pipe pairs at its own position, a little higher or lower each time, every few seconds of game time. It
// tries for the whole visit and places a pair only while the bird is playing, so it has to travel ahead of the bird.
class SpawnerScript : public engine::Component {
 public:
  engine::Handle<engine::GameObject> SpawnObject;
  std::vector<engine::Handle<engine::GameObject>> SpawnObjects;
  engine::Handle<engine::Transform> PipeParent;
  float timeMin = 2;
  float timeMax = 4;

  void Spawn();

 protected:
  void Start() override;

 private:
  engine::TaskHandle _next;
};

// Removes a pipe pair once a part of it reaches this sensor behind the bird.
class PipeDestroyerScript : public engine::Component, public engine::ITriggerListener2D {
 public:
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace MiniGames::FlappyBird
