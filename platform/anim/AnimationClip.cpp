/*
 * Sets object properties from curves and calls functions at set times. Animate, AddTrack and
 * AddCue fill the clip and stretch its length to the latest curve end or cue. Sample and
 * RaiseEvents then apply it to a root object for times that the caller supplies.
 */
#include "platform/anim/AnimationClip.h"

#include "platform/core/Log.h"

namespace engine {
namespace {

// Rewrites one component and keeps the others as they are, so an X and a Y track can run on the
// same object.
void SetProperty(GameObject& object, AnimationClip::Property property, float value) {
  using enum AnimationClip::Property;
  Transform& transform = object.transform();
  const Vec3 position = transform.localPosition(), scale = transform.localScale();
  switch (property) {
    case X:
      return transform.SetLocalPosition({value, position.y, position.z});
    case Y:
      return transform.SetLocalPosition({position.x, value, position.z});
    case Rotation:
      return transform.SetLocalRotation(value);
    case Scale:
      return transform.SetLocalScale({value, value, scale.z});
    case ScaleX:
      return transform.SetLocalScale({value, scale.y, scale.z});
    case ScaleY:
      return transform.SetLocalScale({scale.x, value, scale.z});
    case Active:
      return object.SetActive(value >= 0.5f);
  }
}

}  // namespace

AnimationClip& AnimationClip::Animate(Property property, Curve curve, std::string path) {
  return AddTrack({std::move(path), std::move(curve),
                   [property](GameObject& object, float value) { SetProperty(object, property, value); }});
}

AnimationClip& AnimationClip::SetLooping(bool looping) {
  looping_ = looping;
  return *this;
}

AnimationClip& AnimationClip::AddTrack(Track track) {
  length_ = std::max(length_, track.curve.length());
  tracks_.push_back(std::move(track));
  return *this;
}

AnimationClip& AnimationClip::AddCue(Cue cue) {
  length_ = std::max(length_, cue.time);
  // Keeps cues sorted by time, and those with equal times in the order they were added.
  const auto place = std::ranges::upper_bound(cues_, cue.time, {}, &Cue::time);
  cues_.insert(place, std::move(cue));
  return *this;
}

void AnimationClip::Sample(GameObject& root, float time) const {
  for (const Track& track : tracks_) {
    // An empty path means the root; a path that finds nothing is skipped.
    if (GameObject* object = track.path.empty() ? &root : root.Find(track.path)) {
      track.set(*object, track.curve.At(time));
    }
  }
}

void AnimationClip::RaiseEvents(GameObject& root, float from, float to) const {
  for (const Cue& cue : cues_) {
    // The start counts and the end does not: with spans 0 to 0.5 and 0.5 to 1, a cue at 0.5 fires
    // once, in the second. The root is checked each time because a cue may destroy it.
    if (cue.time >= from && cue.time < to && root.IsAlive()) Guarded("Clip event", [&] { cue.call(root); });
  }
}

}  // namespace engine
