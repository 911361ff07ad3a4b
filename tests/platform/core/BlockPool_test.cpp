/*
 * Checks that freed memory is reused within its size class, both directly and through the
 * allocator for shared pointers.
 */
#include <gmock/gmock.h>

#include <cstring>
#include <memory>

#include "platform/core/BlockPool.h"

namespace engine {
namespace {

TEST(BlockPool, AFreedBlockServesTheNextOfItsSizeClassOnly) {
  void* block = BlockPool::Allocate(100);
  std::memset(block, 0xAB, 100);
  // Free is given the size as well as the block; a size of the same class will do, as the 128
  // below shows for a block first requested with 100.
  BlockPool::Free(block, 100);
  void* other = BlockPool::Allocate(40);
  EXPECT_NE(other, block) << "another class";
  void* again = BlockPool::Allocate(128);
  EXPECT_EQ(again, block) << "the same class, 65 to 128 bytes";
  std::memset(again, 0, 128);  // all of the class is the caller's

  void* large = BlockPool::Allocate(10000);
  std::memset(large, 0, 10000);
  BlockPool::Free(large, 10000);
  for (void* used : {other, again}) BlockPool::Free(used, used == other ? 40 : 128);
  BlockPool::Free(nullptr, 8);
}

TEST(BlockPool, ServesAllocateSharedThroughItsAllocator) {
  struct Record {
    int value = 7;
  };
  auto first = std::allocate_shared<Record>(PoolAllocator<Record>());
  const void* place = first.get();
  EXPECT_EQ(first->value, 7);
  std::weak_ptr<Record> gone = first;
  first.reset();
  EXPECT_TRUE(gone.expired());
  // allocate_shared puts the object and its control block in one allocation, so the weak pointer
  // holds the memory even after the object is destroyed.
  gone.reset();
  const auto second = std::allocate_shared<Record>(PoolAllocator<Record>());
  EXPECT_EQ(second.get(), place) << "the same memory once the first and its control block are gone";
}

}  // namespace
}  // namespace engine
