/*
 * Delivers events to the subscribers of their topic, in the order they subscribed.
 */
#include "framework/bus/MessageBus.h"

#include <algorithm>

namespace QMBus {

void MessageBus::Subscribe(Topic topic, Subscriber& subscriber) { _subscribers[topic].push_back(&subscriber); }

void MessageBus::UnSubscribe(Topic topic, Subscriber& subscriber) {
  auto& list = _subscribers[topic];
  if (const auto found = std::ranges::find(list, &subscriber); found != list.end()) list.erase(found);
}

void MessageBus::Publish(const Event& e) {
  // A copy, because OnEvent may subscribe or unsubscribe, which would invalidate iterators into
  // the live list.
  const auto snapshot = _subscribers[e.Topic];
  for (Subscriber* subscriber : snapshot) subscriber->OnEvent(e);
}

}  // namespace QMBus
