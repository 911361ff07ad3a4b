#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/anim/Curve.h"
#include "platform/core/GameObject.h"

namespace engine {

// Curves and events for an object tree:
//   AnimationClip("FadeOut").Animate(&Relay::alpha, {{0, 0}, {1, 1}}).AddEvent(1, &Relay::OnFadedOut)
// A clip finds what it moves by child path (empty: the player's own object), so it also works in a clone. A curve
// whose object or component is missing is skipped.
class AnimationClip {
 public:
  enum class Property { X, Y, Rotation, Scale, ScaleX, ScaleY, Active };

  // The length grows to the last key or event.
  explicit AnimationClip(std::string name, float length = 0) : name_(std::move(name)), length_(length) {}

  // The position and rotation are local. Active is on from 0.5.
  AnimationClip& Animate(Property property, Curve curve, std::string path = {});
  template <class T>
  AnimationClip& Animate(float T::*field, Curve curve, std::string path = {}) {
    return Animate<T>([field](T& component, float value) { component.*field = value; }, std::move(curve),
                      std::move(path));
  }
  template <class T>
  AnimationClip& Animate(void (T::*setter)(float), Curve curve, std::string path = {}) {
    return Animate<T>(std::mem_fn(setter), std::move(curve), std::move(path));
  }
  template <class T>
  AnimationClip& Animate(std::function<void(T&, float)> set, Curve curve, std::string path = {}) {
    const auto setOnComponent = [set](GameObject& object, float value) {
      if (T* component = object.GetComponent<T>()) set(*component, value);
    };
    return AddTrack({std::move(path), std::move(curve), setOnComponent});
  }

  // Calls the method on the player's object when playing passes `time`.
  template <class T>
  AnimationClip& AddEvent(float time, void (T::*method)()) {
    return AddCue({time, [method](GameObject& object) {
                     if (T* component = object.GetComponent<T>()) (component->*method)();
                   }});
  }

  AnimationClip& SetLooping(bool looping = true);

  const std::string& name() const { return name_; }
  float length() const { return length_; }
  bool looping() const { return looping_; }

  void Sample(GameObject& root, float time) const;
  // Those in [from, to).
  void RaiseEvents(GameObject& root, float from, float to) const;

 private:
  struct Track {
    std::string path;
    Curve curve;
    std::function<void(GameObject&, float)> set;
  };
  struct Cue {
    float time;
    std::function<void(GameObject&)> call;
  };

  AnimationClip& AddTrack(Track track);
  AnimationClip& AddCue(Cue cue);

  std::string name_;
  float length_;
  bool looping_ = false;
  std::vector<Track> tracks_;
  std::vector<Cue> cues_;  // by time
};

}  // namespace engine
