/*
 * Starts the game data on a headless host and checks the reward calendar, the lookups by id and
 * the texts it serves. Where a test needs a certain date or table, it sets the clock or overrides
 * the asset before StartData, since loading reads them. A bad table must surface as a TableError,
 * which LoadError turns into a string to compare. The room records are parsed straight from JSON
 * and need no host.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "data/rooms/ExperienceText.h"
#include "data/rooms/Room.h"
#include "framework/utils/TextHelper.h"
#include "platform/assets/AssetStore.h"
#include "platform/core/LocalClock.h"
#include "tests/support/Corpus.h"
#include "tests/support/GameData.h"

namespace Data {
namespace {

using namespace engine;
using namespace testing;
using test_support::StartData;

TEST(DataService, TheCalendarHasAnItemForEveryDayOfTheMonth) {
  for (const auto& [today, days] : {std::pair{DateTime(2023, 2, 9), 28u},
                                    {DateTime(2024, 2, 9), 29u},
                                    {DateTime(2024, 4, 9), 30u},
                                    {DateTime(2024, 3, 9), 31u}}) {
    HeadlessHost host;
    LocalClock::Set(today);
    const auto& items = StartData(host).DailyRewardItemData();
    ASSERT_EQ(items.size(), days);
    // Index 27 is the 28th day, the last one every month has. Later days repeat its reward and
    // icons under their own zero-based id, so in a leap February the added item has id 28.
    const DailyRewardItem& model = items[27];
    EXPECT_THAT(items.back(), FieldsAre(days - 1, model.RewardValue, model.Type, model.IconPath, model.LockIconPath));
  }
}

TEST(DataService, ARunThatReachesALongerMonthGetsItsLastDays) {
  HeadlessHost host;
  LocalClock::Set(DateTime(2023, 2, 28));
  DataService& data = StartData(host);
  const DailyRewardItem& model = data.DailyRewardItemData()[27];

  // The data was started in February with 28 items, so ids 28 to 30 can only be found if the
  // lookup extends the calendar to the current month.
  LocalClock::Set(DateTime(2023, 3, 31));
  for (const int id : {28, 29, 30}) {
    EXPECT_THAT(data.GetDailyRewardItemById(id), FieldsAre(id, model.RewardValue, model.Type, _, _));
  }
  EXPECT_THROW(data.GetDailyRewardItemById(31), InvalidStateError);
  EXPECT_EQ(data.DailyRewardItemData().size(), 31u);
  // Callers may hold references into the calendar, so growing it must not move the items already
  // there.
  EXPECT_EQ(&data.DailyRewardItemData()[27], &model);
}

TEST(DataService, LookupsFindTheirRecordOrFail) {
  HeadlessHost host;
  const DataService& data = StartData(host);
  EXPECT_EQ(&data.GetChallengeDetailByGameId(2, 3), &data.DailyChallengeData()[1].ChallengeDetails[3]);
  EXPECT_THROW(data.GetChallengeDetailByGameId(2, 6), InvalidStateError);
  EXPECT_THROW(data.GetChallengeDetailByGameId(6, 2), InvalidStateError);
  EXPECT_THROW(data.GetStickerById(0), InvalidStateError);
  EXPECT_THAT(data.GetListStickerByPlaygroundId(3), IsEmpty());

  std::vector<DataService::ChallengeDetail> details(3);
  details[0].GameId = details[2].GameId = 2;
  details[1].GameId = 3;
  // With games 2 and 4 excluded only the middle entry is left. Repeating the call guards against a
  // pick that honours the exclusions only some of the time.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(data.GetAvailableChallengeDetail(details, {2, 4}).GameId, 3);
  EXPECT_THROW(data.GetAvailableChallengeDetail(details, {2, 3}), OutOfRangeError);
}

TEST(DataService, TextsReachTheTextHelperInTheirTextForm) {
  HeadlessHost host;
  AssetStore::Override("Data/Text.json", R"({"en":{"hello":"Meow","lives":9}})");
  EXPECT_EQ(Utils::TextHelper::GetTextByKey("hello"), "");
  StartData(host);
  EXPECT_EQ(Utils::TextHelper::GetTextByKey("hello"), "Meow");
  EXPECT_EQ(Utils::TextHelper::GetTextByKey("lives"), "9");
  EXPECT_EQ(Utils::TextHelper::GetTextByKey("unknown"), "");
}

// Passing nullopt makes the asset count as missing. Only a TableError is turned into text; another
// exception escapes and fails the calling test.
std::string LoadError(const std::string& table, std::optional<std::string> text) {
  HeadlessHost host;
  AssetStore::Override("Data/" + table + ".json", std::move(text));
  try {
    StartData(host);
  } catch (const TableError& error) {
    return error.what();
  }
  return "no error";
}

TEST(DataService, ABadTableFailsTheLoadNamingItsAssetAndKey) {
  EXPECT_EQ(LoadError("Sticker", std::nullopt), "Data/Sticker: the asset is missing");
  EXPECT_THAT(LoadError("Text", "{oops"), StartsWith("Data/Text: not valid JSON"));
  for (const auto& [name, text] : test_support::ReadCorpus("tables")) {
    // The table is what precedes the first dot and the key what lies between the first and the
    // last, so "Sticker.Position.x.json" would give "Sticker" and "Position.x".
    const std::size_t first = name.find('.'), second = name.rfind('.');
    const std::string table = name.substr(0, first), key = name.substr(first + 1, second - first - 1);
    EXPECT_THAT(LoadError(table, text), AllOf(StartsWith("Data/" + table + ": "), HasSubstr('"' + key + '"'))) << name;
  }
}

TEST(RoomRecords, NestedListsAndVectorsAreRead) {
  const Room room(ParseJson(R"({"objects":[{"id":"bed","x":1,"z":2,"rotation":90}],"sizeX":8,"sizeZ":9,"minZoom":1,
      "maxZoom":2,"limitZoom":3,"originalPosX":4,"originalPosY":5,"originalPosZ":6,"moveRegionWeight":1,
      "moveRegionYMultiple":1,"portalPosX":3,"portalPosZ":7})"));
  EXPECT_THAT(room.BasicObjects, ElementsAre(FieldsAre("bed", "", 1, 2, 90)));
  EXPECT_EQ(room.OriginalPosition, Vec3(4, 5, 6));
  EXPECT_THAT(room.PortalPosition, FieldsAre(3, 7));
  // Keys absent from the JSON fall back to defaults: -1 for the number and "" for the strings.
  EXPECT_THAT(ExperienceText(ParseJson(R"({"texts":[{"text":"Hi"}]})")),
              FieldsAre(-1, ElementsAre(FieldsAre("", "", "Hi"))));
}

}  // namespace
}  // namespace Data
