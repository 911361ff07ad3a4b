#include "platform/files/FileLock.h"

#include <gtest/gtest.h>

#include <csignal>

#include "platform/testing/TemporaryFolder.h"

namespace engine {
namespace {

TEST(FileLock, KeepsEveryOtherHolderOutUntilItIsGone) {
  const TemporaryFolder folder;
  const auto file = folder.path() / "new" / "held.lock";
  {
    const auto first = FileLock::TryAcquire(file);
    ASSERT_TRUE(first);
    EXPECT_FALSE(FileLock::TryAcquire(file)) << "a second hold, even in the same process";
  }
  EXPECT_TRUE(FileLock::TryAcquire(file));

  // A process that dies holding it leaves nothing behind that keeps the next one out.
  EXPECT_EXIT(
      {
        const auto held = FileLock::TryAcquire(file);
        if (held) std::abort();
        std::_Exit(0);
      },
      testing::KilledBySignal(SIGABRT), "");
  EXPECT_TRUE(FileLock::TryAcquire(file));
}

}  // namespace
}  // namespace engine
