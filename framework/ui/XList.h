#pragma once
#include <vector>

#include "framework/pool/Assets.h"
#include "platform/core/Event.h"

namespace UI {

// Item widgets cloned from one template. An index outside the list throws OutOfRangeError.
template <class T>
class XList : public engine::Component {
 public:
  engine::Event<T&> OnItemAdded, OnItemRemoved;
  engine::Handle<T> _template;
  engine::Handle<engine::GameObject> _parent;

  int Count() const { return static_cast<int>(_items.size()); }
  T& GetItem(int idx) const { return getItem(idx); }

 protected:
  T& addItem() {
    T& item = QPool::Assets::Clone(*_template);
    // Placed first, so that an item cloned from an inactive template wakes where it belongs.
    item.gameObject().SetParent(_parent.get(), false);
    item.gameObject().SetActive(true);
    _items.emplace_back(&item);
    OnItemAdded.Raise(item);
    return item;
  }

  void removeItem(int i) {
    const engine::Handle<T> item = at(i);
    _items.erase(_items.begin() + i);
    if (item) OnItemRemoved.Raise(*item);
    if (item) engine::Destroy(&item->gameObject());
  }

  void removeAllItems() {
    while (Count() > 0) removeItem(Count() - 1);
  }

  T& getItem(int idx) const { return *at(idx); }

 private:
  const engine::Handle<T>& at(int idx) const {
    if (idx < 0 || idx >= Count()) throw engine::OutOfRangeError("'" + name() + "' has no item " + std::to_string(idx));
    return _items[idx];
  }

  std::vector<engine::Handle<T>> _items;
};

}  // namespace UI
