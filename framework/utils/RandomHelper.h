#pragma once
#include <vector>

#include "framework/utils/XRandom.h"
#include "platform/core/Errors.h"

namespace Utils {

class RandomHelper {
 public:
  // An index, with odds in proportion to the weights; equal odds when they sum to nothing. Throws
  // InvalidStateError when there are none.
  static int WeightedChoice(const std::vector<float>& weights);
  template <class T>
  static T WeightedChoice(const std::vector<T>& list, const std::vector<float>& weights) {
    return At(list, WeightedChoice(weights));
  }

  static std::vector<int> ShuffledIndices(int length);

  template <class T>
  static T Choice(const std::vector<T>& list) {
    return At(list, XRandom::Range(0, static_cast<int>(list.size())));
  }
  static bool Chance(float chance, float total) { return XRandom::Range(0.0f, total) <= chance; }
  static bool Chance01(float chance) { return Chance(chance, 1); }

 private:
  template <class T>
  static T At(const std::vector<T>& list, int index) {
    if (index >= static_cast<int>(list.size())) throw engine::OutOfRangeError("the list has no entry to choose");
    return list[index];
  }
};

}  // namespace Utils
