#pragma once
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "framework/utils/XRandom.h"
#include "platform/core/Errors.h"

// Picks each key with a chance proportional to its weight. Its seed is drawn from the game's one source, so that a
// seeded run picks the same adverts.
template <class T>
class PrioritisedRandomGenerator {
 public:
  using Weights = std::vector<std::pair<T, int>>;

  explicit PrioritisedRandomGenerator(const Weights& weights)
      : _random(static_cast<std::uint32_t>(Utils::XRandom::NextInt())) {
    for (const auto& [key, weight] : weights) {
      for (int i = 0; i < weight; ++i) _list.insert(_list.begin() + drawIndex(), key);
    }
  }

  // Throws InvalidStateError when no key has a weight above 0.
  T GetRandom() {
    if (_list.empty()) throw engine::InvalidStateError("there is nothing to pick from");
    return _list[drawIndex()];
  }

 private:
  std::size_t drawIndex() {
    return _list.empty() ? 0 : std::uniform_int_distribution<std::size_t>(0, _list.size() - 1)(_random);
  }

  std::vector<T> _list;
  std::mt19937 _random;
};
