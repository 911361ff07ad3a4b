#pragma once
#include <optional>

#include "platform/core/Event.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/RectTransform.h"

namespace engine {

// A horizontal pager. The children of `content`, a direct child, are its pages: it puts them side by side, one
// view apart, and always comes to rest on one.
class ScrollSnap : public Component, public IDragHandler {
 public:
  Handle<RectTransform> content;
  // Off: swipes do nothing, GoToPage still works.
  bool scrollEnabled = true;
  float transitionSpeed = 12;    // per second of real time
  float swipeThreshold = 0.15f;  // the share of a page that turns it
  Event<int> onPageChanged;      // as soon as another page is chosen, by swipe or by code

  int pageCount() const { return content ? content->gameObject().childCount() : 0; }
  int currentPage() const { return page_; }
  // Glides or jumps there. A page that does not exist is ignored.
  void GoToPage(int page, bool animated = true);

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 protected:
  void LateUpdate() override;
  void OnDisable() override { dragPointer_.reset(); }

 private:
  int page_ = 0;
  float shown_ = 0;  // in pages
  float shownAtPress_ = 0;
  std::optional<int> dragPointer_;
};

}  // namespace engine
