/*
 * Checks that a subscriber may leave while an event is being delivered without disturbing that
 * delivery.
 */
#include "framework/bus/MessageBus.h"

#include <gtest/gtest.h>

namespace QMBus {
namespace {

struct Counter : Subscriber {
  MessageBus* leaves = nullptr;
  int events = 0;

  void OnEvent(const Event& e) override {
    ++events;
    if (leaves) leaves->UnSubscribe(e.Topic, *this);
  }
};

TEST(MessageBus, UnsubscribingDuringADeliveryChangesOnlyLaterOnes) {
  MessageBus bus;
  bus.Publish({});
  Counter leaver, twice;
  leaver.leaves = &bus;
  for (Counter* counter : {&leaver, &twice, &twice}) bus.Subscribe(Topic::CoinChange, *counter);

  // Leaver goes first and removes itself, yet both later entries are still served. One UnSubscribe
  // then drops one of them, hence 2 + 1.
  bus.Publish({});
  EXPECT_EQ(twice.events, 2);
  bus.UnSubscribe(Topic::CoinChange, twice);
  bus.Publish({});
  EXPECT_EQ(leaver.events, 1);
  EXPECT_EQ(twice.events, 3);
}

}  // namespace
}  // namespace QMBus
