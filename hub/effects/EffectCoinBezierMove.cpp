/*
 * Flies a coin to a target and drops fading copies of it on the way. JumpToTarget hands the path
 * to the BezierJump component, Update spaces out the copies while isMove is set, and the jump's
 * completion hides the coin and sets off the arrival display.
 */
#include "hub/effects/EffectCoinBezierMove.h"

#include "platform/anim/Tweens.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using engine::Vec3;

void EffectCoinBezierMove::JumpToTarget(float speed, Vec3 from, const engine::GameObject& target, float /*delay*/) {
  transform().SetPosition(from);
  _multiple = 130;
  // Read once at the start, so a target that moves later is not followed.
  _target = target.transform().position();
  BezierJump->Init(speed);
  // Bends the path to the left: the control point lies 1.5 * 130 = 195 units left of the start and
  // a third of the height above the target. From y 300 to y 0 it sits at y 100.
  const Vec3 control(from.x - 1.5f * _multiple, _target.y + (from.y - _target.y) / 3, from.z);
  BezierJump->Jump(from, _target, control);
  // Taking the handler out first keeps it registered once, even if a new flight starts before the
  // last has arrived.
  BezierJump->OnComplete.Remove({this, &EffectCoinBezierMove::onCompleted});
  BezierJump->OnComplete.Add({this, &EffectCoinBezierMove::onCompleted});
  isMove = true;
  // The picture is off between flights: the template starts that way and onCompleted turns it off
  // again.
  if (auto* image = GetComponent<engine::Image>()) image->SetEnabled(true);
}

void EffectCoinBezierMove::Update() {
  if (!isMove) return;
  countTime += engine::Time::deltaTime();
  if (countTime < step) return;
  // The remainder is dropped, so a frame makes one copy at most; at 60 frames a second that is
  // every second frame.
  countTime = 0;
  makeTrailCopy();
}

void EffectCoinBezierMove::makeTrailCopy() {
  // Copies become siblings of the coin, not children, so they stay where they were dropped while
  // it flies on.
  engine::GameObject* parent = gameObject().parent();
  auto& copy = engine::GameObject::Create<engine::RectTransform>("CoinTrail", parent);
  copy.layer = gameObject().layer;
  auto& rect = engine::RectTransform::Of(copy);
  const auto& own = engine::RectTransform::Of(gameObject());
  rect.SetSize(own.rect().size());
  rect.SetLocalScale(transform().localScale());
  copy.transform().SetPosition(BezierJump->transform().position());
  auto& image = copy.AddComponent<engine::Image>();
  image.sprite = sliverFish;
  image.raycastTarget = false;
  engine::Tweens::Scale(copy.transform(), 0.7f, 0.2f).SetDelay(0.01f);
  // A copy lasts 0.2 seconds, a 0.1 wait and a 0.1 fade, and is then destroyed.
  engine::Tweens::Fade(image, 0, 0.1f).SetDelay(0.1f).OnComplete({&copy, [&copy] { engine::Destroy(&copy); }});
}

void EffectCoinBezierMove::onCompleted() {
  if (auto* image = GetComponent<engine::Image>()) image->SetEnabled(false);
  isMove = false;
  BezierJump->OnComplete.Remove({this, &EffectCoinBezierMove::onCompleted});
  // Both displays are optional; a coin without them simply vanishes on arrival.
  if (AnimFirework) AnimFirework->skeleton.SetAnimation(0, "eff_get_item", false);
  if (lb1000Sliver) lb1000Sliver->text = "1000";
}
