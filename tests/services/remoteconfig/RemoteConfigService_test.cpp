/*
 * Checks the remote configuration from its source, a file or an address, through the fetch and its
 * cache to the stored settings and the advert service. Launch wires the services anew on a
 * restarted host, while settings and cached answers carry over between runs. A fetch goes on after
 * Initialize has ended, so the tests follow it through the log. Bad values, failed fetches and
 * unsuitable files must leave the stored values alone.
 */
#include "services/remoteconfig/RemoteConfigService.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include "platform/core/LocalClock.h"
#include "platform/files/Files.h"
#include "platform/sdk/net/Http.h"
#include "platform/settings/Config.h"
#include "platform/settings/SettingsStore.h"
#include "platform/testing/LoopbackServer.h"
#include "tests/support/AdsTestKit.h"
#include "tests/support/GameData.h"

namespace Framework::Service {
namespace {

using engine::LogLevel;
using engine::Settings;
using nlohmann::json;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// The three padding values are JSON rather than fixed types, so that tests can pass strings,
// numbers, booleans or null. The interstitial unit is empty on purpose: an empty id must not
// replace the built-in one.
std::string Values(const json& usePadding, const json& x, const json& y) {
  return json{{"kivoai_admob_banner_id_android", "remote-banner"}, {"kivoai_admob_interstitial_id_android", ""},
              {"kivoai_admob_reward_id_android", "remote-video"},  {"kivoai_use_padding_banner_android", usePadding},
              {"kivoai_padding_banner_x_value_android", x},        {"kivoai_padding_banner_y_value_android", y}}
      .dump();
}

// A value of -1 means that the key was never stored. The capital Y belongs to the stored key,
// though not to the remote one.
std::vector<int> Padding() {
  return {Settings().GetInt("use_padding_banner", -1), Settings().GetInt("padding_banner_x_value", -1),
          Settings().GetInt("padding_banner_Y_value", -1)};
}

class RemoteConfig : public testing::Test {
 protected:
  // A new run, wired as at start-up; without a source the shipped setting holds.
  void Launch(const std::optional<std::string>& source) {
    // The restart comes first, as the services and the source set below belong to the new run. The
    // log is cleared so that a test sees the lines of this run alone.
    host.Restart();
    host.log().Clear();
    if (source) engine::Config::Set("remote_config.source", *source);
    Interface::Ads::IAdsService& ads = AdsTestKit::Install(host);
    const auto service = std::make_shared<RemoteConfigService>();
    G::services()._remoteConfigService = service;
    // The callback is set before Initialize, so the first answer cannot be missed. The thread's id
    // is captured here, on the main thread, to show that the data is handed over there and not on
    // the thread that fetched it.
    service->SetUpdateAdsDataCallback([&ads, mainThread = std::this_thread::get_id()](const auto& data) {
      EXPECT_EQ(std::this_thread::get_id(), mainThread);
      ads.OnUpdateData(data);
    });
    test_support::RunToEnd(host, service->Initialize());
  }

  void LaunchAndFetch(const std::optional<std::string>& source) {
    Launch(source);
    // An info line with "Fetch " in it tells that the fetch has come to an end, be it good or bad.
    ASSERT_TRUE(host.PumpUntil([&] { return host.log().Contains(LogLevel::Info, "Fetch "); }));
  }

  engine::LoopbackServer server;
  engine::HeadlessHost host;
};

TEST_F(RemoteConfig, TheShippedValuesApplyWithoutComplaintAndKeepTheAdvertUnits) {
  // Taken from a fresh installation before the launch, as the measure of what must stay unchanged.
  const auto builtIn = AdsTestKit::Install(host).GetConfiguration();
  LaunchAndFetch(std::nullopt);
  EXPECT_TRUE(G::RemoteConfigService()->IsFetchDataCompleted());
  EXPECT_EQ(Padding(), std::vector({1, 5, 15}));
  EXPECT_EQ(G::AdsService()->GetConfiguration(), builtIn);
  EXPECT_THAT(host.log().Lines(LogLevel::Warning), IsEmpty());
  EXPECT_THAT(host.log().Errors(), IsEmpty());
}

TEST_F(RemoteConfig, FetchedValuesReachTheSettingsAndTheAdvertService) {
  auto expected = AdsTestKit::Install(host).GetConfiguration();
  expected.Admob_Banner_AUID = "remote-banner";
  expected.Admob_Rewarded_AUID = "remote-video";
  const auto file = host.dataFolder() / "remote.json";
  // Strings are accepted as well as JSON booleans and numbers. Halves go to the even neighbour:
  // 7.5 becomes 8, and 6.5 becomes 6.
  engine::Files::WriteAtomically(file, Values("TRUE", "7.5", 6.5));
  LaunchAndFetch(file.string());
  EXPECT_EQ(Padding(), std::vector({1, 8, 6}));
  EXPECT_EQ(G::AdsService()->GetConfiguration(), expected);
}

TEST_F(RemoteConfig, OneBadKeyKeepsItsStoredValueAndTheRestApply) {
  // Every key holds 9 beforehand, so a 9 in the result marks the one that was refused: "yes" is no
  // boolean, "7,5" has a comma, null has no value, 1e30 is too large for an int, and nan is no
  // number to round. The other two keys must still be applied.
  const std::pair<std::string, std::vector<int>> cases[] = {
      {Values("yes", 1, 2), {9, 1, 2}},       {Values(false, "7,5", 2), {0, 9, 2}},
      {Values(false, nullptr, 2), {0, 9, 2}}, {Values(true, 1, "1e30"), {1, 1, 9}},
      {Values(true, 1, "nan"), {1, 1, 9}},
  };
  int run = 0;
  for (const auto& [values, padding] : cases) {
    for (const char* key : {"use_padding_banner", "padding_banner_x_value", "padding_banner_Y_value"}) {
      Settings().SetInt(key, 9);
    }
    server.Serve("/config", values);
    // A new query in each round makes a new address, so the answer cached in the round before is
    // not reused.
    LaunchAndFetch(server.Address("/config?run=" + std::to_string(++run)));
    EXPECT_EQ(Padding(), padding) << values;
    EXPECT_EQ(host.log().Lines(LogLevel::Warning).size(), 1u) << values;
    EXPECT_EQ(G::AdsService()->GetConfiguration().Admob_Banner_AUID, "remote-banner");
  }
}

TEST_F(RemoteConfig, AnAnswerIsReusedForADay) {
  server.Serve("/config", {{Values(true, 1, 1)}, {Values(true, 2, 2)}, {Values(true, 3, 3)}});
  // The first run fetches. 23 hours later the cached answer still holds; after 25 hours it has
  // expired and the second reply is fetched. In the last run the clock stands before the time of
  // the stored answer, which must not count as fresh either, so the third reply comes in.
  const std::pair<engine::DateTime, int> runs[] = {
      {{2024, 5, 15, 12}, 1}, {{2024, 5, 16, 11}, 1}, {{2024, 5, 16, 13}, 2}, {{2020, 1, 1}, 3}};
  for (const auto& [now, x] : runs) {
    engine::LocalClock::Set(now);
    LaunchAndFetch(server.Address("/config?key=SECRET"));
    EXPECT_EQ(Padding()[1], x);
  }
  // The key in the address must not end up in the cache file.
  EXPECT_THAT(engine::Files::Read(host.dataFolder() / "remote_config_cache.json"), Not(HasSubstr("SECRET")));
}

TEST_F(RemoteConfig, AFailedFetchAppliesNothing) {
  server.Serve("/busy", {{.status = 429, .header = "Retry-After: 3600"}});
  server.Serve("/portal", "<html>");
  // A Retry-After of 3600 seconds, counted from 12:00, gives 13:00. The portal answers with a page
  // that is not JSON, which counts as a failure although the request itself went through.
  const std::pair<const char*, const char*> cases[] = {{"/busy", "Fetch throttled until 2024-05-15T13:00:00"},
                                                       {"/absent", "Fetch failed for unknown reason"},
                                                       {"/portal", "Fetch failed for unknown reason"}};
  for (const auto& [path, line] : cases) {
    LaunchAndFetch(server.Address(path) + "?key=SECRET");
    EXPECT_THAT(host.log().Text(),
                AllOf(HasSubstr("Fetch encountered an error."), HasSubstr(line), Not(HasSubstr("SECRET"))));
    EXPECT_FALSE(G::RemoteConfigService()->GetAdConfigurationData());
    // The settings were never written, not even with defaults.
    EXPECT_EQ(Padding(), std::vector({-1, -1, -1}));
  }
}

TEST_F(RemoteConfig, WithoutTheNetworkLibraryTheFetchFailsAndTheLastValuesStay) {
  server.Serve("/config", Values(true, 4, 5));
  engine::LocalClock::Set({2024, 5, 15, 12});
  LaunchAndFetch(server.Address("/config"));
  engine::LocalClock::Set({2024, 5, 17, 12});  // the answer has expired
  // No library can be loaded from this path, so the fetch has to fail with an error that names it
  // instead of ending the program.
  engine::UseHttpLibrary("/none-such/libcurl.so");
  LaunchAndFetch(server.Address("/config"));
  engine::UseHttpLibrary("");
  EXPECT_THAT(host.log().Text(), AllOf(HasSubstr("Fetch encountered an error."), HasSubstr("none-such")));
  // The values of the first run are still in the settings, and the single request shows that the
  // second run never reached the server.
  EXPECT_EQ(Padding(), std::vector({1, 4, 5}));
  EXPECT_EQ(server.Requests().size(), 1u);
}

// What was seen: a huge file was read and cached whole, and a pipe never answered and held up the quit.
TEST_F(RemoteConfig, ALocalSourceIsReadOnlyWhenItIsARegularFileOfAtMostOneMebibyte) {
  const auto file = host.dataFolder() / "remote";
  // The value alone fills 1 MiB, 1048576 bytes, so the JSON around it takes the file over the
  // limit.
  const std::string padded = json{{"kivoai_admob_banner_id_android", std::string(1 << 20, 'b')}}.dump();
  // Opening a pipe that nobody writes to blocks the reader, so the kind of file has to be known
  // before it is opened for reading.
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"it is larger than 1 MiB", [&] { engine::Files::WriteAtomically(file, padded); }},
      {"it is not a regular file", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
      {"it is not a regular file", [&] { std::filesystem::create_directory(file); }},
  };
  for (const auto& [reason, make] : cases) {
    SCOPED_TRACE(reason);
    // The path may hold a file, a pipe or a directory from the round before.
    std::filesystem::remove_all(file);
    make();
    LaunchAndFetch(file.string());
    EXPECT_TRUE(host.log().Contains(LogLevel::Error, reason));
    EXPECT_TRUE(host.log().Contains(LogLevel::Info, "Fetch encountered an error."));
    // A refused source must not leave a cached answer for a later run to pick up.
    EXPECT_FALSE(std::filesystem::exists(host.dataFolder() / "remote_config_cache.json"));
    host.Restart();  // the quit, which would wait for a worker stuck on the pipe
  }
}

TEST_F(RemoteConfig, ALongValueIsCutInTheLog) {
  const auto file = host.dataFolder() / "remote.json";
  // Half a million characters stay below the size limit for a file, so the value is accepted and
  // only its appearance in the log is shortened.
  engine::Files::WriteAtomically(file, json{{"kivoai_admob_banner_id_android", std::string(500'000, 'b')}}.dump());
  LaunchAndFetch(file.string());
  EXPECT_EQ(G::AdsService()->GetConfiguration().Admob_Banner_AUID.size(), 500'000u) << "the value itself is whole";
  // The log shows the first 200 characters and then an ellipsis.
  EXPECT_TRUE(host.log().Contains(LogLevel::Info, "banner: " + std::string(200, 'b') + "\u2026,"));
  for (const LogLevel level : {LogLevel::Info, LogLevel::Warning, LogLevel::Error}) {
    for (const std::string& line : host.log().Lines(level)) EXPECT_LT(line.size(), 1000u) << line.substr(0, 100);
  }
}

TEST_F(RemoteConfig, WithoutAUsableSourceNothingIsFetched) {
  // Launch alone is used, since the line that LaunchAndFetch waits for never comes when the source
  // is refused.
  Launch("ftp://127.0.0.1/config");
  host.Step();
  EXPECT_TRUE(host.log().Contains(LogLevel::Error, "UnavailableInvalid"));
  EXPECT_THAT(host.log().Text(), Not(HasSubstr("Fetch")));
}

TEST_F(RemoteConfig, AHangingFetchGivesWayToTheNextAndToQuitting) {
  server.Serve("/config", {{.stallAfter = 0}});
  // The server never answers, so waiting for the fetching thread would hold up every step.
  host.SetWaitsForOtherThreads(false);
  Launch(server.Address("/config"));
  // Once the request has reached the server, the first fetch is surely under way when the second
  // call comes.
  ASSERT_TRUE(host.PumpUntil([&] { return server.Count("GET /config") == 1; }));
  // The new call cancels the one that hangs and then hangs itself, which leaves a fetch open for
  // the quit below.
  G::RemoteConfigService()->FetchData();
  ASSERT_TRUE(host.PumpUntil([&] { return host.log().Contains(LogLevel::Info, "Fetch canceled."); }));
  EXPECT_TRUE(host.log().Contains(LogLevel::Info, "Latest Fetch call still pending."));

  // With the log emptied, any line from here on would come from a fetch that still reported after
  // the quit.
  host.log().Clear();
  host.Restart();
  host.Step();
  EXPECT_EQ(host.log().Text(), "");
}

}  // namespace
}  // namespace Framework::Service
