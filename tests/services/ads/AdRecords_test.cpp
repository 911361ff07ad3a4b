/*
 * Checks the plain data behind the adverts: the stored unit ids, the mediation document and its
 * merge, the request passed to the SDK and the weighted random pick. Most cases feed in a small
 * literal and compare the whole result, including log lines, rounding and the type of error
 * thrown.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "platform/testing/HeadlessHost.h"
#include "services/ads/PrioritisedRandomGenerator.h"
#include "services/ads/adapters/AdmobRequest.h"
#include "services/ads/model/AdConfigurationData.h"
#include "services/ads/model/AdMediationData.h"

namespace {

using namespace Framework::Interface::Ads;
using namespace Framework::Model::Ads;
using nlohmann::json;
using testing::ElementsAre;

TEST(AdConfiguration, StoredTextIsExactAndReadsBack) {
  engine::LogCapture log;
  const AdConfigurationData config{"b/1", "i\"2", "r"};
  const std::string text = config.ToJsonString();
  // The line breaks inside the raw string are part of the stored text. A quote is escaped, a slash
  // is not.
  EXPECT_EQ(text, R"({"Admob_Banner_AUID":"b/1",
"Admob_Interstitial_AUID":"i\"2",
"Admob_Rewarded_AUID":"r"})");

  AdConfigurationData read;
  read.LoadFromJson(text);
  EXPECT_EQ(read, config);
  EXPECT_THAT(log.Lines(engine::LogLevel::Info),
              ElementsAre("To Json: " + text, "banner: b/1, interstitial: i\"2, reward: r"));
}

TEST(AdConfiguration, OddTextsGiveEmptyIdsAndTheEmptyTextChangesNothing) {
  engine::LogCapture log;
  // Unreadable or non-object text clears the ids without throwing. In the last case null and the
  // absent key become empty, and the number 12 becomes the text "12".
  const std::pair<const char*, AdConfigurationData> cases[] = {
      {"", {"b", "i", "r"}},
      {"{}", {}},
      {"[1]", {}},
      {"{broken", {}},
      {R"({"Admob_Banner_AUID":null,"Admob_Rewarded_AUID":12})", {"", "", "12"}}};
  for (const auto& [text, expected] : cases) {
    // The ids start out filled, so that "left alone" and "cleared" give different results.
    AdConfigurationData config{"b", "i", "r"};
    config.LoadFromJson(text);
    EXPECT_EQ(config, expected) << text;
  }
}

TEST(AdMediation, ReadsAndMergesOneNetworkPerHost) {
  auto data = AdMediationData::FromJson(json::parse(R"({
    "adnetwork_nonincentive": [
      {"ad_host": "admob", "ad_ratio": 60, "ad_banners": [], "ad_interstitials": [
        {"ad_unit_id": "a", "ad_unit_ratio": 2.5}, {"ad_unit_id": null, "ad_unit_ratio": 3.5}]},
      {"ad_host": "vungle", "ad_ratio": 40},
      {"ad_host": "Admob", "ad_ratio": null}],
    "adnetwork_incentive": [
      {"ad_host": "admob", "ad_ratio": 70, "ad_video_list": [{"ad_unit_id": "v", "ad_unit_ratio": 1}]},
      {"ad_host": "applovin", "ad_ratio": 30}]})"));
  const auto merged = data.value().MergeNetworkData();

  std::vector<std::tuple<IAdType, int, int, int>> weights;
  for (const auto& n : merged) {
    weights.emplace_back(n.GetAdType(), n.ad_banner_ratio, n.ad_interstitial_ratio, n.ad_video_ratio);
  }
  // The first list sets the banner and interstitial weights, the second the video weight: admob
  // gets 60, 60, 70. Hosts match by case, so "Admob" is a separate Invalid entry, with its null
  // ratio read as 0. Hosts found only in the second list come last.
  ASSERT_THAT(weights, ElementsAre(std::tuple(IAdType::Admob, 60, 60, 70), std::tuple(IAdType::Vungle, 40, 40, 0),
                                   std::tuple(IAdType::Invalid, 0, 0, 0), std::tuple(IAdType::Applovin, 0, 0, 30)));
  // An empty list is read as no list.
  EXPECT_FALSE(merged[0].ad_banners);
  // Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
  EXPECT_EQ(merged[0].ad_interstitials.value().at(0).ad_unit_ratio, 2);
  EXPECT_EQ(merged[0].ad_interstitials.value().at(1).ad_unit_ratio, 4);
  EXPECT_EQ(merged[0].ad_video_list.value().at(0).ad_unit_id, "v");
}

TEST(AdMediation, RefusesMalformedDocuments) {
  // The literals below are all well-formed JSON, so the errors come from the reader and not from
  // the parser.
  const auto read = [](const char* list) { return AdNetworkData::ArrayFromJson(json::parse(list)); };
  EXPECT_THROW(read(R"([{"ad_host": "admob"}])"), engine::KeyNotFoundError);
  EXPECT_THROW(read(R"([{"ad_host": 1, "ad_ratio": 1}])"), engine::InvalidCastError);
  EXPECT_THROW(read(R"([{"ad_host": "admob", "ad_ratio": 1, "ad_banners": {}}])"), engine::InvalidCastError);
  EXPECT_THROW(read(R"([{"ad_host": "admob", "ad_ratio": 1e30}])"), engine::OutOfRangeError);
  EXPECT_THROW(read("[7]"), engine::InvalidCastError);
  EXPECT_FALSE(AdMediationData::FromJson(nullptr));

  // Reading accepts a host listed twice; merging is what refuses it.
  AdMediationData twice{read(R"([{"ad_host": "a", "ad_ratio": 1}, {"ad_host": "a", "ad_ratio": 2}])"), {}};
  EXPECT_THROW(twice.MergeNetworkData(), engine::ArgumentError);
}

TEST(AdRequests, EverythingButTheExtrasReachesTheSdk) {
  const engine::DateTime birthday(2000, 2, 29);
  IAdRequest::Builder builder;
  builder.AddKeyword("cat").AddTestDevice("d").SetGender(IAdGender::Female).SetBirthday(birthday);
  const IAdRequest request = builder.TagForChildDirectedTreatment(false).AddExtra("k", "v").Build();
  // Added after Build, yet it reaches the request, because a built request goes on sharing its
  // keywords with the builder.
  builder.AddKeyword("fish");

  const engine::ads::AdRequest expected{{"cat", "fish"}, {"d"}, engine::ads::Gender::Female, birthday, false};
  EXPECT_EQ(Framework::Service::Ads::ToAdmobRequest(request), expected);
  EXPECT_THROW(builder.AddExtra("k", "other"), engine::ArgumentError);
}

TEST(PrioritisedRandom, PicksInProportionToTheWeights) {
  engine::HeadlessHost host;
  PrioritisedRandomGenerator<char> generator({{'x', 1}, {'y', 3}, {'z', 0}, {'w', -2}});
  std::map<char, int> picks;
  for (int i = 0; i < 4000; ++i) ++picks[generator.GetRandom()];
  EXPECT_EQ(picks.size(), 2u);
  // Weights of zero or less count as nothing, so 'y' has 3 of 4 parts, 3000 of 4000 picks. The
  // standard deviation is about 27, so 120 leaves over four of them.
  EXPECT_NEAR(picks['y'], 3000, 120);
  EXPECT_THROW(PrioritisedRandomGenerator<char>({{'z', 0}}).GetRandom(), engine::InvalidStateError);
}

}  // namespace
