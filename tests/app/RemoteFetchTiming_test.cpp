// The remote configuration is fetched on a thread of its own while the start-up goes on. A headless run must not
// depend on how soon that thread is done: the fetched advert units are in force from the same frame, and the
// adverts are asked for and shown on the same frames, whether the fetch is answered at once or only when the next
// frame waits for it.
#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "app/Game.h"
#include "platform/sdk/ads/view/AdLayer.h"
#include "platform/settings/Config.h"
#include "platform/testing/LoopbackServer.h"
#include "tests/support/AdsTestKit.h"
#include "tests/support/PlayerProfile.h"

namespace {

using namespace engine;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

constexpr const char* RemoteValues = R"({"kivoai_admob_banner_id_android": "remote-banner",
  "kivoai_admob_interstitial_id_android": "", "kivoai_admob_reward_id_android": "remote-video",
  "kivoai_use_padding_banner_android": true, "kivoai_padding_banner_x_value_android": 5,
  "kivoai_padding_banner_y_value_android": 15})";

constexpr int Frames = 180;
// Well after the first banner has loaded and shown.
constexpr int HeldFrames = 150;

enum class Answer { AtOnce, WhenTheFrameWaits };

// Frame by frame, what the advertising SDK was asked and when the banner came and went, over the first three
// seconds of a returning player's start-up.
std::vector<std::string> StartUp(Answer answer) {
  LoopbackServer server;
  HeadlessHost host;
  std::atomic<int> framesDone = 0;
  // Should the host not wait for the fetch, the answer would be held for as many frames as it takes.
  const auto holdBack = [&host, &framesDone] {
    const auto watchdog = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!host.isWaitingForOtherThreads() && framesDone < HeldFrames && std::chrono::steady_clock::now() < watchdog)
      std::this_thread::yield();
  };
  std::function<void()> beforeAnswer;
  if (answer == Answer::WhenTheFrameWaits) beforeAnswer = holdBack;
  server.Serve("/config", {{.body = RemoteValues, .beforeAnswer = beforeAnswer}});
  Config::Set("remote_config.source", server.Address("/config"));
  test_support::WriteProfile(R"({"TutorialStep":3,"PlayTimes":1})");
  Game::SeedRandom(3);
  Game::Launch();

  std::vector<std::string> trace;
  std::size_t told = 0;
  bool bannerShown = false;
  for (int frame = 1; frame <= Frames; ++frame) {
    host.Step();
    framesDone = frame;
    const auto calls = AdsTestKit::Calls();
    for (; told < calls.size(); ++told) trace.push_back(std::to_string(frame) + ": " + calls[told]);
    if (const bool shown = ads::AdLayer::Get().banner() != nullptr; shown != bannerShown) {
      bannerShown = shown;
      trace.push_back(std::to_string(frame) + ": banner " + (shown ? "shown" : "gone"));
    }
  }
  EXPECT_EQ(server.Count("GET /config"), 1);
  return trace;
}

TEST(RemoteFetchTiming, AnAnswerHeldBackLandsOnTheFrameOfAnAnswerGivenAtOnce) {
  const auto atOnce = StartUp(Answer::AtOnce);
  EXPECT_THAT(atOnce, Contains(HasSubstr("Create Banner remote-banner"))) << "fetched before the first banner";
  EXPECT_THAT(atOnce, Contains(HasSubstr("banner shown")));
  EXPECT_THAT(atOnce, Not(Contains(HasSubstr("Create Banner ca-app-pub"))));
  EXPECT_EQ(StartUp(Answer::WhenTheFrameWaits), atOnce);
}

}  // namespace
