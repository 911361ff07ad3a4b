/*
 * Turns the text of each table into checked records, or throws a TableError naming the asset.
 * Every reader goes through ReadTable, which parses the text and wraps errors, and the list tables
 * also go through ReadList, which builds and checks one record at a time. Rules on a single record
 * sit in the check passed to ReadList; rules on the number of records follow once the list is
 * complete. The rest of the game can therefore index by id or position without testing again.
 */
#include "data/TableReader.h"

#include <nlohmann/json.hpp>
#include <set>

#include "framework/startup/C.h"
#include "framework/utils/JsonObjectExtensions.h"

namespace Data::TableReader {
namespace {

using ChallengeType = DailyChallenge::ChallengeType;

void Require(bool holds, const char* key, const char* requirement) {
  if (!holds) throw engine::FormatError(std::string("the key \"") + key + "\" " + requirement);
}

template <class Read>
auto ReadTable(const char* asset, std::string_view text, Read read) {
  try {
    // The parsed document is gone once `read` returns, so the result must own its data.
    return read(ParseJson(text));
  } catch (const engine::Error& error) {
    throw TableError(asset, error.what());
  }
}

// `check` sees each record with its position.
template <class Record, class Check>
std::vector<Record> ReadList(const JsonValue& root, Check check) {
  int position = 0;
  auto list = JsonObjectExtensions::parseJsonObjList<Record>(root, "list", [&](const JsonValue& json) {
    try {
      Record record(json);
      check(record, position);
      // Moves on only after the check has passed, so the error below names the failing entry,
      // counted from 0.
      ++position;
      return record;
    } catch (const engine::Error& error) {
      throw engine::FormatError("entry " + std::to_string(position) + ": " + error.what());
    }
  });
  // A missing list is an error here, unlike an empty one, which is left to the callers' own size
  // rules.
  Require(list.has_value(), "list", "must hold an array");
  return std::move(*list);
}

void CheckDetail(const DailyChallenge::ChallengeDetail& detail) {
  Require(detail.GameId >= 0 && detail.GameId < GameCount, "game_id", "must be 0 to 5");
  Require(detail.Type >= ChallengeType::SCORE && detail.Type <= ChallengeType::COMPLETE_MATCH_IN_TIME, "type",
          "must be 0 to 2");
  // Progress is divided by a score's whole target, and any target of 0 would be met by a lost game.
  if (detail.Type == ChallengeType::SCORE) Require(detail.Target >= 1, "target", "must be at least 1 for a score");
  // For the other types a fraction is enough: 0.5 passes here, though as a score it fails above.
  Require(detail.Target > 0, "target", "must be above 0");
}

// Follows every way the day's roll can go, each as the bit set of the games taken so far.
class RollOutcomes {
 public:
  // Extends each outcome by each game still free in it. If the first challenge offers games 0 and
  // 1, the outcomes are {0} and {1}; a second offering 1 and 2 makes them {0,1}, {0,2} and {1,2}.
  // A third offering only 0 and 1 is refused, because {0,1} leaves it nothing.
  void Add(const DailyChallenge& challenge) {
    // A set merges rolls that took the same games in another order, so six games never give more
    // than 20 outcomes at a time.
    std::set<unsigned> next;
    for (const unsigned taken : taken_) {
      bool hasFreeGame = false;
      for (const auto& detail : challenge.ChallengeDetails) {
        const unsigned game = 1u << detail.GameId;
        if (taken & game) continue;
        hasFreeGame = true;
        next.insert(taken | game);
      }
      // Tested for each outcome, not for the challenge as a whole: one unlucky roll without a free
      // game is enough to reject the table.
      Require(hasFreeGame, "challenge_details", "must offer a game that the earlier challenges cannot have taken");
    }
    taken_ = std::move(next);
  }

 private:
  // Starts with one outcome in which no game is taken; with an empty set, Add would have nothing
  // to test.
  std::set<unsigned> taken_{0};
};

}  // namespace

LuckyDraw ReadLuckyDraw(std::string_view text) {
  return ReadTable(C::ResourcePaths::LuckyDraw, text, [](const JsonValue& root) {
    LuckyDraw draw{ReadList<LuckyDraw::LuckyObject>(root, [](const auto& prize, int) {
      Require(!prize.Id.empty(), "id", "must name the prize");
      // Zero is allowed, so a prize can fill its slot without adding to the total weight.
      Require(prize.Weight >= 0, "weight", "must not be negative");
    })};
    Require(draw.Items.size() == LuckyDraw::SlotCount, "list", "must hold 8 prizes, one for each slot of the wheel");
    return draw;
  });
}

std::map<std::string, std::string> ReadTexts(std::string_view text) {
  return ReadTable(C::ResourcePaths::Text, text, [](const JsonValue& root) {
    const JsonValue* english = JsonObjectExtensions::parseJsonKey(root, "en");
    // The pointer is tested first, since it is null when the key is missing.
    Require(english && english->is_object(), "en", "must hold an object");
    std::map<std::string, std::string> texts;
    for (const auto& [key, value] : english->items()) texts[key] = JsonTextForm(value);
    return texts;
  });
}

std::vector<DailyChallenge> ReadDailyChallenges(std::string_view text) {
  return ReadTable(C::ResourcePaths::DailyChallenge, text, [](const JsonValue& root) {
    RollOutcomes outcomes;
    auto challenges = ReadList<DailyChallenge>(root, [&](const DailyChallenge& challenge, int position) {
      Require(challenge.Id == position + 1, "id", "must count up from 1");
      // Has to come before outcomes.Add, which shifts a bit by GameId and needs it within 0 to 5.
      for (const auto& detail : challenge.ChallengeDetails) CheckDetail(detail);
      outcomes.Add(challenge);
    });
    Require(challenges.size() == ChallengeCount, "list", "must hold 5 challenges");
    return challenges;
  });
}

std::vector<Sticker> ReadStickers(std::string_view text) {
  return ReadTable(C::ResourcePaths::Sticker, text, [](const JsonValue& root) {
    std::set<int> ids;
    return ReadList<Sticker>(root, [&](const Sticker& sticker, int) {
      // insert reports false for an id already seen, so the second sticker with that id is the
      // entry named in the error.
      Require(ids.insert(sticker.Id).second, "id", "must be unique over all playgrounds");
      Require(sticker.PlaygroundId >= 0 && sticker.PlaygroundId < C::GameplayConfig::MaxUnlockPlayground, "playground",
              "must be 0 to 2");
    });
  });
}

std::vector<Playground> ReadPlaygrounds(std::string_view text) {
  return ReadTable(C::ResourcePaths::Playground, text, [](const JsonValue& root) {
    auto playgrounds = ReadList<Playground>(root, [](const Playground& playground, int position) {
      // Id and position are the same number here, starting at 0, whereas the challenges start at
      // 1.
      Require(playground.Id == position, "id", "must count up from 0");
      Require(playground.BackgroundId >= 0, "background_id", "must not be negative");
    });
    Require(playgrounds.size() == C::GameplayConfig::MaxUnlockPlayground, "list", "must hold 3 playgrounds");
    return playgrounds;
  });
}

std::vector<DailyRewardItem> ReadDailyRewards(std::string_view text) {
  return ReadTable(C::ResourcePaths::DailyReward, text, [](const JsonValue& root) {
    auto items = ReadList<DailyRewardItem>(root, [](const DailyRewardItem& item, int position) {
      // Only the first 28 entries are held to their position: entry 27 must have id 27, while
      // entry 28 may have any.
      Require(position >= RewardCount || item.Id == position, "id", "must count up from 0");
    });
    // DataService repeats the item at position RewardCount - 1 for the days beyond, so that item
    // must exist.
    Require(items.size() >= RewardCount, "list", "must hold at least 28 items");
    return items;
  });
}

}  // namespace Data::TableReader
