#pragma once

namespace engine {

// clang-format off
enum class Ease {
  Linear,
  InQuad,   OutQuad,   InOutQuad,
  InCubic,  OutCubic,  InOutCubic,
  InQuint,  OutQuint,  InOutQuint,
  InExpo,   OutExpo,   InOutExpo,
  InSine,   OutSine,   InOutSine,
  InBack,   OutBack,   InOutBack,
  InBounce, OutBounce, InOutBounce,
};
// clang-format on

// The progress at `t`: exactly 0 up to t = 0 and exactly 1 from t = 1. The Back curves leave that range between.
float Evaluate(Ease ease, float t);

}  // namespace engine
