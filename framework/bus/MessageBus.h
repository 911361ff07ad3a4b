#pragma once
#include <any>
#include <map>
#include <string>
#include <vector>

namespace QMBus {

enum class Topic { CoinChange = 0 };

struct Event {
  QMBus::Topic Topic = QMBus::Topic::CoinChange;
  std::any Origin;
  std::map<std::string, std::any> Data;
};

class Subscriber {
 public:
  virtual ~Subscriber() = default;
  virtual void OnEvent(const Event& e) = 0;
};

// Does not own its subscribers: each must stay alive until it has unsubscribed and any running delivery has ended.
class MessageBus {
 public:
  void Subscribe(Topic topic, Subscriber& subscriber);
  // Removes the first of its subscriptions.
  void UnSubscribe(Topic topic, Subscriber& subscriber);
  // Changes made to the subscriptions meanwhile count from the next delivery.
  void Publish(const Event& e);

 private:
  std::map<Topic, std::vector<Subscriber*>> _subscribers;
};

}  // namespace QMBus
