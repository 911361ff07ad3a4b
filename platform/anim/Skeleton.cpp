/*
 * Plays named animations on numbered tracks and draws one picture with their motions combined.
 * SetAnimation and AddAnimation fill a queue per track, Advance moves its front entry on and
 * raises Complete at the end, and Draw multiplies the front poses in track order. Queues in
 * tracks_ hold at least one entry, which is why front() is read unchecked. The entries point into
 * data_ and must not outlive it.
 */
#include "platform/anim/Skeleton.h"

#include "platform/core/Errors.h"
#include "platform/render/Painter.h"

namespace engine {

void Skeleton::SetData(SkeletonData data) {
  // Comes first, because the entries point into the data that the next line may release.
  ClearTracks();
  data_ = std::make_shared<const SkeletonData>(std::move(data));
}

const SkeletonAnimation& Skeleton::FindAnimation(std::string_view name) const {
  if (data_) {
    const auto found = std::ranges::find(data_->animations, name, &SkeletonAnimation::name);
    if (found != data_->animations.end()) return *found;
  }
  throw KeyNotFoundError("the skeleton has no animation '" + std::string(name) + "'");
}

void Skeleton::SetAnimation(int track, std::string_view name, bool loop) {
  // Looked up before tracks_ is touched, so an unknown name throws without leaving an empty queue
  // behind.
  const Entry entry{&FindAnimation(name), loop};
  tracks_[track].assign(1, entry);
}

void Skeleton::AddAnimation(int track, std::string_view name, bool loop) {
  const Entry entry{&FindAnimation(name), loop};
  std::deque<Entry>& queue = tracks_[track];
  // A finished entry stays in front to hold its last pose; it has to go for the new one to play.
  if (!queue.empty() && queue.front().finished) queue.pop_front();
  queue.push_back(entry);
}

const SkeletonAnimation* Skeleton::Current(int track) const {
  const auto found = tracks_.find(track);
  return found == tracks_.end() ? nullptr : found->second.front().animation;
}

void Skeleton::Advance(float seconds) {
  for (auto track = tracks_.begin(); track != tracks_.end();) {
    const int index = track->first;
    std::deque<Entry>& queue = track->second;
    Entry& entry = queue.front();
    const SkeletonAnimation& animation = *entry.animation;
    if (!entry.finished) entry.time += seconds * std::max(0.0f, timeScale);

    if (!entry.finished && entry.time >= animation.length) {
      if (queue.size() > 1) {
        // The overshoot carries over: 1.1 s into an animation of 1 s, the next one starts at 0.1
        // s. A waiting entry also ends a loop.
        queue[1].time = entry.time - animation.length;
        queue.pop_front();
      } else if (entry.loop && animation.length > 0) {
        entry.time = Repeat(entry.time, animation.length);
      } else {
        entry.finished = true;
      }
      // A handler may replace the data, so this copy keeps the name alive during the call.
      const auto keepsTheName = data_;
      Complete.Raise(index, animation.name);
    }
    track = tracks_.upper_bound(index);  // a handler may have changed the tracks
  }
}

void Skeleton::Draw(Painter& painter, const Affine& toScreen, const Rect& area, Color tint) const {
  if (!data_) return;
  const Sprite* sprite = data_->sprite.get();
  int copies = 1;
  for (const auto& [index, queue] : tracks_) {
    const SkeletonAnimation& animation = *queue.front().animation;
    if (animation.sprite) sprite = animation.sprite.get();
    copies = std::max(copies, CopyCount(animation.motion));
  }
  if (!sprite) return;

  const Vec2 native = sprite->pixelSize();
  // The smaller ratio fits the whole picture undistorted: 200 by 100 in an area of 100 by 100
  // becomes 100 by 50.
  const Vec2 size = native * std::min(area.width / native.x, area.height / native.y);
  // Poses are measured in heights of the picture, whatever its shape.
  const Affine box = toScreen * Affine::TRS(area.center(), 0, {size.y, size.y});
  const Rect picture{-native.x / native.y / 2, -0.5f, native.x / native.y, 1};
  for (int copy = 0; copy < copies; ++copy) {
    Pose total{box, tint.a};
    for (const auto& [index, queue] : tracks_) {
      const Entry& entry = queue.front();
      // A finished animation stays at 1, and one of length 0 gets there without a division by
      // zero.
      const float t = entry.time < entry.animation->length ? entry.time / entry.animation->length : 1;
      const Pose pose = PoseOf(entry.animation->motion, t, copy);
      total = {total.placement * pose.placement, total.alpha * pose.alpha};
    }
    painter.DrawTexture(*sprite->texture, total.placement, picture, tint.WithAlpha(total.alpha));
  }
}

}  // namespace engine
