#pragma once
#include <string>
#include <vector>

namespace engine {

// Values of a deployment (ids, keys, addresses, how the stand-in SDKs behave), which the game only reads.
// For a key such as "ads.app_id" the first of these that has it wins:
//   1. Set, for tests
//   2. the environment variable of the engine's prefix and the key in capitals (PREFIX_ADS_APP_ID)
//   3. config.json in the user data folder, one flat JSON object
//   4. the asset Config/Defaults.json, in the same form
// Values may be secret, so they are never logged. Main thread only.
class Config {
 public:
  static std::string GetString(const std::string& key, const std::string& fallback = {});
  // A value of the wrong form is reported by its key and gives the fallback.
  static double GetNumber(const std::string& key, double fallback = 0);
  static bool GetBool(const std::string& key, bool fallback = false);
  // A JSON array, or a text with commas between the items.
  static std::vector<std::string> GetList(const std::string& key);

  static void Set(const std::string& key, std::string value);
};

}  // namespace engine
