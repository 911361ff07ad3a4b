#pragma once
#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The layers a query looks at, by their GameObject::layer names. Empty, it matches nothing.
class LayerMask {
 public:
  LayerMask() = default;
  LayerMask(std::initializer_list<std::string_view> layers) : layers_(layers.begin(), layers.end()) {}
  static LayerMask All() {
    LayerMask mask;
    mask.all_ = true;
    return mask;
  }

  bool Contains(std::string_view layer) const { return all_ || std::ranges::find(layers_, layer) != layers_.end(); }
  bool operator==(const LayerMask&) const = default;

 private:
  std::vector<std::string> layers_;
  bool all_ = false;
};

}  // namespace engine
