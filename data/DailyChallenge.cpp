/*
 * Builds a daily challenge and its variants from JSON by key. The numbers are taken as they come;
 * TableReader checks ids, types and targets once a record is built.
 */
#include "data/DailyChallenge.h"

#include "framework/utils/JsonObjectExtensions.h"

namespace Data {

using Json = JsonObjectExtensions;

DailyChallenge::ChallengeDetail::ChallengeDetail(const JsonValue& json)
    : GameId(Json::parseJsonInt(json, "game_id")),
      Name(Json::parseJsonString(json, "name")),
      Type(static_cast<ChallengeType>(Json::parseJsonInt(json, "type"))),
      Target(Json::parseJsonFloat(json, "target")),
      GameMode(Json::parseJsonInt(json, "game_mode")),
      IconPath(Json::parseJsonString(json, "icon_path")) {}

// The details are built by the constructor above, one per array entry. When the helper yields no
// list, the challenge gets an empty one.
DailyChallenge::DailyChallenge(const JsonValue& json)
    : Id(Json::parseJsonInt(json, "id")),
      Name(Json::parseJsonString(json, "name")),
      Level(Json::parseJsonInt(json, "level")),
      RewardFish(Json::parseJsonInt(json, "reward_fish")),
      ChallengeDetails(
          Json::parseJsonObjList<ChallengeDetail>(json, "challenge_details").value_or(std::vector<ChallengeDetail>())) {
}

}  // namespace Data
