/*
 * Builds tweens from a getter, a setter and an end value, and drives them on the engine's tween
 * phase. Start and NewSequence hand a timeline to the shared Runner, which owns it and returns a
 * weak reference for the caller's Tween. The Runner seeks each live timeline to the time elapsed
 * on its clock, and ValueTimeline turns that into an eased progress for the setter. Timelines that
 * have ended, lost their target or joined a sequence are dropped after the pass.
 */
#include "platform/anim/Tweens.h"

#include "platform/anim/SequenceTimeline.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Shared.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace engine {
namespace {

class ValueTimeline final : public Timeline {
 public:
  using Apply = std::function<void(float)>;

  ValueTimeline(Component& owner, Ticks length, std::function<Apply()> begin)
      : Timeline(owner, length), begin_(std::move(begin)) {}

  void Forget() override {
    Timeline::Forget();
    // Makes the next Show call `begin_` again; resetting the position alone would keep the old
    // start value.
    apply_ = nullptr;
  }

 private:
  void Show(std::int64_t round, Ticks timeInRound) override {
    // Seek shows nothing before the delay is over unless a position was already reached, so this
    // reads the start value no earlier than that.
    if (!apply_) apply_ = begin_();
    // The end tests come before the division, so a length of 0 gives 1 and never divides by zero.
    // Half a second into a two-second round gives 0.25.
    const float t = timeInRound < Ticks{}    ? 0
                    : timeInRound >= length_ ? 1
                                             : ToSeconds(timeInRound) / ToSeconds(length_);
    // Mirrored before easing, so the way back retraces the same curve: 0.25 into round 1 is eased
    // as 0.75.
    const float progress = Evaluate(ease, RunsBackwards(round) ? 1 - t : t);
    // Progress may pass 1 here: halfway through round 2 it is 2.5, which takes a value going from
    // 10 to 14 to 20.
    apply_(loopType == LoopType::Incremental ? progress + static_cast<float>(round) : progress);
  }

  // Owns the state that the function in `apply_` points into, so it must live at least as long;
  // declared first, it is destroyed last.
  std::function<Apply()> begin_;
  Apply apply_;
};

class Runner {
 public:
  Runner() { Engine::Get().On(Phase::Tweens).Add({this, &Runner::Advance}); }

  std::weak_ptr<Timeline> Add(std::shared_ptr<Timeline> timeline) {
    // The clock is chosen after the tween is made.
    running_.push_back({std::move(timeline), Time::Now(Clock::Game), Time::Now(Clock::Real)});
    return running_.back().timeline;
  }

  // Callbacks add tweens meanwhile; those are left for the next time.
  template <class Visit>
  void ForEach(Visit visit) {
    // Uses an index because a callback that adds a tween may move the vector's storage. The
    // timelines stay put behind their pointers.
    for (std::size_t i = 0, count = running_.size(); i < count; ++i) {
      const Timeline& timeline = *running_[i].timeline;
      // A step of a sequence is moved by that sequence, so seeking it here as well would put it on
      // two clocks.
      if (timeline.IsAlive() && !timeline.inSequence) {
        visit(*running_[i].timeline, timeline.clock == Clock::Game ? running_[i].gameStart : running_[i].realStart);
      }
    }
  }

 private:
  struct Entry {
    std::shared_ptr<Timeline> timeline;
    Ticks gameStart, realStart;
  };

  void Advance() {
    ForEach([](Timeline& timeline, Ticks start) { timeline.Seek(Time::Now(timeline.clock) - start); });
    // Done after the pass, so that ending a tween from a callback only marks it and never shifts
    // the entries being visited.
    std::erase_if(running_, [](const Entry& e) { return !e.timeline->IsAlive() || e.timeline->inSequence; });
  }

  std::vector<Entry> running_;
};

auto GetLocalPosition(Transform& t) {
  return [&t] { return t.localPosition(); };
}
auto SetLocalPosition(Transform& t) {
  return [&t](Vec3 position) { t.SetLocalPosition(position); };
}
auto GetRotation(Transform& t) {
  return [&t] { return t.localRotation(); };
}
auto SetRotation(Transform& t) {
  return [&t](float degrees) { t.SetLocalRotation(degrees); };
}

Tween LocalMoveAlong(float Vec3::*axis, Transform& target, float to, float seconds) {
  // Reads the whole position afresh and changes one axis, so tweens of X and Y can run on one
  // transform together.
  const auto set = [&target, axis](float value) {
    Vec3 position = target.localPosition();
    position.*axis = value;
    target.SetLocalPosition(position);
  };
  return Tweens::To(
      target, [&target, axis] { return target.localPosition().*axis; }, set, to, seconds);
}

// `field` must be part of `target`: it is held by reference, and only the target's life is checked
// before it is used.
template <class T>
Tween Field(Component& target, T& field, T to, float seconds) {
  return Tweens::To(
      target, [&field] { return field; }, [&field](T value) { field = value; }, to, seconds);
}

}  // namespace

Tween Tweens::Start(Component& target, float seconds, Begin begin) {
  const Ticks length = std::max(Ticks{}, ToTicks(seconds));
  return Tween(Shared<Runner>().Add(std::make_shared<ValueTimeline>(target, length, std::move(begin))));
}

Sequence Tweens::NewSequence(Component& owner) {
  return Sequence(Shared<Runner>().Add(std::make_shared<SequenceTimeline>(owner)));
}

void Tweens::KillAll(const GameObject& object, bool complete) {
  Shared<Runner>().ForEach([&](Timeline& timeline, Ticks) {
    // ForEach passes only live timelines, so the target can be dereferenced. Tweens added by the
    // completions are not ended, being past the count it started with.
    if (&timeline.target->gameObject() == &object) timeline.End(complete);
  });
}

Tween Tweens::Move(Transform& target, Vec3 to, float seconds) {
  return To(
      target, [&target] { return target.position(); }, [&target](Vec3 v) { target.SetPosition(v); }, to, seconds);
}

Tween Tweens::LocalMove(Transform& target, Vec3 to, float seconds) {
  return To(target, GetLocalPosition(target), SetLocalPosition(target), to, seconds);
}

Tween Tweens::LocalMoveX(Transform& target, float to, float seconds) {
  return LocalMoveAlong(&Vec3::x, target, to, seconds);
}

Tween Tweens::LocalMoveY(Transform& target, float to, float seconds) {
  return LocalMoveAlong(&Vec3::y, target, to, seconds);
}

Tween Tweens::LocalMoveBy(Transform& target, Vec3 offset, float seconds) {
  // Worked out when the tween begins, so the offset counts from where the target is after the
  // delay.
  const auto end = [offset](Vec3 from) { return from + offset; };
  return Toward(target, GetLocalPosition(target), SetLocalPosition(target), end, seconds);
}

Tween Tweens::Scale(Transform& target, Vec3 to, float seconds) {
  return To(
      target, [&target] { return target.localScale(); }, [&target](Vec3 v) { target.SetLocalScale(v); }, to, seconds);
}

Tween Tweens::RotateBy(Transform& target, float degrees, float seconds) {
  const auto end = [degrees](float from) { return from + degrees; };
  return Toward(target, GetRotation(target), SetRotation(target), end, seconds);
}

// From 350 to 10 the difference is 20, so the tween runs from -10 up to 10 instead of back through
// 180.
Tween Tweens::RotateTo(Transform& target, float degrees, float seconds) {
  // Starting from the equivalent angle nearest the goal makes the tween end on exactly `degrees`.
  const auto nearest = [&target, degrees] { return degrees - DeltaAngle(target.localRotation(), degrees); };
  return To(target, nearest, SetRotation(target), degrees, seconds);
}

Tween Tweens::AnchoredPosition(RectTransform& target, Vec2 to, float seconds) {
  return Field(target, target.anchoredPosition, to, seconds);
}

Tween Tweens::SizeDelta(RectTransform& target, Vec2 to, float seconds) {
  return Field(target, target.sizeDelta, to, seconds);
}

Tween Tweens::Fade(CanvasGroup& target, float alpha, float seconds) {
  return Field(target, target.alpha, alpha, seconds);
}

Tween Tweens::Fade(Graphic& target, float alpha, float seconds) {
  return Field(target, target.color.a, alpha, seconds);
}

Tween Tweens::Fade(SpriteRenderer& target, float alpha, float seconds) {
  return Field(target, target.color.a, alpha, seconds);
}

// Writes the alpha too, so with a Fade on the same graphic the one applied later in the frame
// wins.
Tween Tweens::Tint(Graphic& target, Color to, float seconds) { return Field(target, target.color, to, seconds); }

Tween Tweens::Tint(SpriteRenderer& target, Color to, float seconds) { return Field(target, target.color, to, seconds); }

Tween Tweens::FillAmount(Image& target, float to, float seconds) {
  return Field(target, target.fillAmount, to, seconds);
}

}  // namespace engine
