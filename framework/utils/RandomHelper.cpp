/*
 * Weighted choices and shuffled index lists, drawn from XRandom so that a seed repeats them.
 */
#include "framework/utils/RandomHelper.h"

#include <numeric>

namespace Utils {

int RandomHelper::WeightedChoice(const std::vector<float>& weights) {
  if (weights.empty()) throw engine::InvalidStateError("a weighted choice needs at least one weight");
  const int count = static_cast<int>(weights.size());
  if (count == 1) return 0;

  if (const float sum = std::accumulate(weights.begin(), weights.end(), 0.0f); sum > 0) {
    float target = sum * XRandom::NextFloat();
    // Each weight passed is taken off the target: for weights 1 and 3, target 2 and order 0, 1,
    // index 0 leaves 1, which is below 3, so index 1 wins.
    for (const int index : ShuffledIndices(count)) {
      if (target < weights[index]) return index;
      target -= weights[index];
    }
  }
  // Also reached when rounding leaves the target beyond the last weight.
  return XRandom::Range(0, count);
}

std::vector<int> RandomHelper::ShuffledIndices(int length) {
  if (length < 0) throw engine::OutOfRangeError("a negative number of indices cannot be shuffled");
  std::vector<int> indices(length);
  std::iota(indices.begin(), indices.end(), 0);
  for (int& index : indices) std::swap(index, indices[XRandom::Range(0, length)]);
  return indices;
}

}  // namespace Utils
