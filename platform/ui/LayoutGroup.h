#pragma once
#include <span>
#include <vector>

#include "platform/ui/Alignment.h"
#include "platform/ui/RectTransform.h"

namespace engine {

// Places its active children every frame, in sibling order from the top left.
class LayoutGroup : public Component {
 public:
  struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
  };

  Padding padding;
  Vec2 childAlignment = Align::TopLeft;
  // Takes the size its children need, as the content of a scroll view does.
  bool fitWidth = false, fitHeight = false;

  // The two halves of a layout: sizes travel up the tree, then places down.
  void Fit();
  void Arrange();

 protected:
  using Children = std::span<RectTransform* const>;

  // First in every layout pass, before any size is measured: a group that sizes its cells from its own rectangle
  // sets them here.
  virtual void CalculateLayoutInputHorizontal() {}
  virtual Vec2 Measure(Children children) const = 0;
  virtual void Place(Children children, const Rect& area) const = 0;
  // Gives a child this rectangle of the group's own.
  static void Put(RectTransform& child, const Rect& place);
  Rect Inner() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  Children ActiveChildren();

  Transient<std::vector<RectTransform*>> children_;
};

}  // namespace engine
