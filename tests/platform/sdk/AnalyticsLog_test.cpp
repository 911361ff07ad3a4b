#include "platform/sdk/analytics/AnalyticsLog.h"

#include <gtest/gtest.h>

#include "platform/files/Files.h"
#include "platform/testing/HeadlessHost.h"

namespace engine {
namespace {

TEST(AnalyticsLog, KeepsOneLinePerEventAndRollsOverWhenFull) {
  HeadlessHost host;
  const auto file = host.dataFolder() / "analytics" / "test.jsonl";
  const std::string filler(AnalyticsLog::MaxBytes, 'x');
  AnalyticsLog log("test");
  log.Write(filler);
  log.Write("A", AnalyticsLog::Parameters{{"z", "two\nlines"}, {"a", std::int64_t{5}}});
  AnalyticsLog("test").Write("B");

  EXPECT_EQ(Files::Read(file), R"({"time":"2024-05-15T12:00:00Z","event":"A","parameters":[)"
                               R"({"name":"z","type":"text","value":"two\nlines"},)"
                               R"({"name":"a","type":"int64","value":5}]})"
                               "\n"
                               R"({"time":"2024-05-15T12:00:00Z","event":"B"})"
                               "\n");
  EXPECT_GT(std::filesystem::file_size(file.string() + ".old"), filler.size());
}

}  // namespace
}  // namespace engine
