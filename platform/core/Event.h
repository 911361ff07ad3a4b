#pragma once
#include <algorithm>
#include <memory>
#include <vector>

#include "platform/core/BlockPool.h"
#include "platform/core/CloneScope.h"
#include "platform/core/Delegate.h"
#include "platform/core/Log.h"

namespace engine {

// Handlers in the order added. A raise works on the list as it was when it began, without copying it: the
// list is replaced, never changed, each time from reused memory, so that handlers added and removed all the time
// allocate nothing once steady. A handler that throws is logged and the rest still run.
template <class... Args>
class Event {
 public:
  using Handler = Delegate<Args...>;

  Event() = default;
  Event(const Event& other) { *this = other; }
  Event& operator=(const Event& other) {
    if (!CloneScope::IsOpen()) handlers_ = other.handlers_;
    return *this;
  }

  // The same handler added twice runs twice.
  void Add(Handler handler) {
    List list = Living(1);
    list.push_back(std::move(handler));
    Replace(std::move(list));
  }

  // Takes out the last handler equal to this one.
  void Remove(const Handler& handler) {
    List list = Living(0);
    const auto found = std::find(list.rbegin(), list.rend(), handler);
    if (found != list.rend()) list.erase(std::next(found).base());
    Replace(std::move(list));
  }

  void Clear() { handlers_.reset(); }
  bool Contains(const Handler& handler) const {
    return handlers_ && std::find(handlers_->begin(), handlers_->end(), handler) != handlers_->end();
  }
  std::size_t Count() const { return handlers_ ? std::count_if(handlers_->begin(), handlers_->end(), IsSet) : 0; }

  void Raise(Args... args) const {
    const auto snapshot = handlers_;
    if (!snapshot) return;
    for (const Handler& handler : *snapshot) Guarded("Event handler", [&] { handler(args...); });
  }

 private:
  using List = std::vector<Handler, PoolAllocator<Handler>>;

  static bool IsSet(const Handler& handler) { return static_cast<bool>(handler); }
  List Living(std::size_t room) const {
    List list;
    list.reserve((handlers_ ? handlers_->size() : 0) + room);
    if (handlers_) std::copy_if(handlers_->begin(), handlers_->end(), std::back_inserter(list), IsSet);
    return list;
  }
  void Replace(List list) { handlers_ = std::allocate_shared<const List>(PoolAllocator<List>(), std::move(list)); }

  std::shared_ptr<const List> handlers_;
};

}  // namespace engine
