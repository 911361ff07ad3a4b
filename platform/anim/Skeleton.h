#pragma once
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/Motion.h"
#include "platform/core/Event.h"
#include "platform/render/Sprite.h"

namespace engine {

class Painter;

struct SkeletonAnimation {
  std::string name;
  float length = 1;
  Motion motion = Motion::Still;
  SpritePtr sprite{};  // shown instead of the figure's own
};

struct SkeletonData {
  SpritePtr sprite;  // null for an effect that shows nothing between its animations
  std::vector<SkeletonAnimation> animations;
};

// Stands in for a rigged figure: it keeps tracks of named animations and shows each as a motion of one picture.
// An unknown animation is a KeyNotFoundError.
class Skeleton {
 public:
  float timeScale = 1;
  // With the track and the animation's name, at the end of an animation and of each round of a looping one.
  Event<int, const std::string&> Complete;

  // Clears the tracks.
  void SetData(SkeletonData data);
  bool hasData() const { return data_ != nullptr; }
  const SkeletonAnimation& FindAnimation(std::string_view name) const;

  // Replaces what the track plays and has queued. An animation that does not loop holds its last pose.
  void SetAnimation(int track, std::string_view name, bool loop);
  // Follows when the one before it next completes.
  void AddAnimation(int track, std::string_view name, bool loop);
  void ClearTrack(int track) { tracks_.erase(track); }
  void ClearTracks() { tracks_.clear(); }
  // Null for an empty track.
  const SkeletonAnimation* Current(int track) const;

  void Advance(float seconds);
  // Fitted into `area`. The tracks' motions combine, and the highest that names a picture shows it.
  void Draw(Painter& painter, const Affine& toScreen, const Rect& area, Color tint) const;

 private:
  struct Entry {
    const SkeletonAnimation* animation;  // inside data_, which clones share
    bool loop;
    float time = 0;
    bool finished = false;
  };

  std::shared_ptr<const SkeletonData> data_;
  std::map<int, std::deque<Entry>> tracks_;  // none is empty
};

}  // namespace engine
