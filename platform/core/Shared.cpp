/*
 * Stores one value per slot for Shared, found by index and released in reverse order of creation.
 * Slot numbers outlive a release, because Shared keeps them in function statics; only their
 * pointers are reset.
 */
#include "platform/core/Shared.h"

#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Errors.h"

namespace engine::detail {
namespace {

struct Registry {
  struct Entry {
    std::size_t slot;
    std::shared_ptr<void> value;
  };
  std::vector<void*> bySlot;
  std::vector<Entry> byAge;
};

// Never destroyed: exit() may run while an engine is up, and these values must not die after their libraries.
Registry& TheRegistry() {
  // A union does not destroy its members by itself, so the empty destructor leaves the registry
  // intact at exit.
  union Immortal {
    Immortal() : registry() {}
    ~Immortal() {}
    Registry registry;
  };
  static Immortal immortal;
  return immortal.registry;
}

}  // namespace

std::size_t NewSharedSlot() {
  TheRegistry().bySlot.push_back(nullptr);
  return TheRegistry().bySlot.size() - 1;
}

void* FindShared(std::size_t slot) { return TheRegistry().bySlot[slot]; }

void KeepShared(std::size_t slot, std::shared_ptr<void> value) {
  if (!Engine::IsRunning()) throw InvalidStateError("no engine is running");
  TheRegistry().bySlot[slot] = value.get();
  TheRegistry().byAge.push_back({slot, std::move(value)});
}

void ReleaseAllShared() {
  Registry& registry = TheRegistry();
  while (!registry.byAge.empty()) {
    // Taken off the list before it dies, so its destructor cannot disturb the entry in hand; its
    // slot still finds it until then.
    Registry::Entry newest = std::move(registry.byAge.back());
    registry.byAge.pop_back();
    newest.value.reset();
    registry.bySlot[newest.slot] = nullptr;
  }
}

}  // namespace engine::detail
