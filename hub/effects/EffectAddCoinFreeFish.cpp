/*
 * Shows a reward amount as rising text that fades and then removes its own object. Init starts the
 * whole sequence and is the only call needed.
 */
#include "hub/effects/EffectAddCoinFreeFish.h"

#include "platform/anim/Tweens.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

void EffectAddCoinFreeFish::Init(int sliver) {
  auto* text = GetComponent<engine::Text>();
  if (!text) throw engine::MissingReferenceError("'" + name() + "' has no text to show the fish in");
  text->text = "+" + std::to_string(sliver);
  // The steps add up to Lifetime: 0.1 + 0.4 + 1.1 + 0.3 = 1.9 seconds, so a change here has to be
  // made there too.
  engine::Tweens::NewSequence(*this)
      .AppendInterval(0.1f)
      .Append(engine::Tweens::LocalMoveY(transform(), transform().localPosition().y + 74, 0.4f))
      .AppendInterval(1.1f)
      .Append(engine::Tweens::Fade(*text, 0, 0.3f))
      .OnComplete({this, [this] { engine::Destroy(&gameObject()); }});
}
