/*
 * Pages sideways with two values: the chosen page and the fractional position on show. A drag
 * moves only the second, its release chooses a page, and LateUpdate glides towards that page and
 * positions the content. The first pointer to drag owns the pager until it lets go.
 */
#include "platform/ui/ScrollSnap.h"

#include "platform/ui/Canvas.h"

namespace engine {

void ScrollSnap::GoToPage(int page, bool animated) {
  if (page < 0 || page >= pageCount()) return;
  // Also when the page is already the chosen one, which cuts a running glide short.
  if (!animated) shown_ = static_cast<float>(page);
  if (std::exchange(page_, page) != page) onPageChanged.Raise(page);
}

void ScrollSnap::OnBeginDrag(const PointerEvent& event) {
  if (!scrollEnabled || dragPointer_ || pageCount() == 0 || transform().rect().width <= 0) return;
  dragPointer_ = event.pointerId;
  shownAtPress_ = shown_;
}

void ScrollSnap::OnDrag(const PointerEvent& event) {
  if (dragPointer_ != event.pointerId) return;
  constexpr float GivePastEnds = 0.3f;
  const Vec2 pulled =
      Canvas::ScreenToLocal(transform(), event.position) - Canvas::ScreenToLocal(transform(), event.pressPosition);
  // Pulling 150 to the left in a view 300 wide moves from page 1 to 1.5.
  const float wanted = shownAtPress_ - pulled.x / transform().rect().width;
  const float inside = std::max(0.0f, std::min(wanted, pageCount() - 1.0f));
  // Beyond an end, three tenths of the pull remain: with three pages, 2.5 is shown as 2.15.
  shown_ = Lerp(inside, wanted, GivePastEnds);
}

void ScrollSnap::OnEndDrag(const PointerEvent& event) {
  if (dragPointer_ != event.pointerId) return;
  dragPointer_.reset();
  const float moved = shown_ - shownAtPress_;
  int page = static_cast<int>(std::lround(shown_));
  // A swipe too short to round to the next page can still turn it: from 1 to 1.2 rounds to 1, but
  // 0.2 exceeds the default threshold.
  if (page == page_ && std::abs(moved) > swipeThreshold) page += moved > 0 ? 1 : -1;
  GoToPage(std::max(0, std::min(page, pageCount() - 1)));
}

void ScrollSnap::LateUpdate() {
  if (!content) return;
  // Pages may have been removed. With none left this asks for -1, which is ignored.
  if (page_ >= pageCount()) GoToPage(pageCount() - 1);
  if (!dragPointer_) {
    const float left = (shown_ - page_) * std::exp(-transitionSpeed * Time::unscaledDeltaTime());
    shown_ = page_ + (std::abs(left) < 0.0005f ? 0 : left);
  }
  const float width = transform().rect().width;
  content->anchoredPosition.x = -shown_ * width;
  for (int i = 0; i < pageCount(); ++i)
    RectTransform::Of(content->gameObject().GetChild(i)).anchoredPosition.x = i * width;
}

}  // namespace engine
