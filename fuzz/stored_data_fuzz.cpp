// Offers each input as every data table, as a profile file and as the text inside one. A table may only fail with a
// TableError; a profile must either load and survive play and a save, or be kept aside byte for byte.
#include <cstdio>
#include <cstdlib>

#include "BuildSettings.h"
#include "data/DataService.h"
#include "framework/startup/C.h"
#include "framework/startup/G.h"
#include "framework/userdata/LocalPersistentService.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/LocalClock.h"
#include "platform/testing/TemporaryFolder.h"
#include "profile/ProfileService.h"

namespace {

using namespace engine;

void Check(bool holds, const char* promise) {
  if (holds) return;
  std::fprintf(stderr, "Broken: %s\n", promise);
  std::abort();
}

void OfferAsTable(auto read, std::string_view input) {
  try {
    read(input);
  } catch (const Data::TableError&) {
  }
}

class Game {
 public:
  Game() {
    Log::SetSink([this](LogLevel level, std::string_view) { errors_ += level == LogLevel::Error; });
    G::services()._dataService = std::make_shared<Data::DataService>();
    Run(G::DataService()->Init());
  }
  ~Game() { Log::SetSink({}); }

  void OfferAsProfile(const std::string& bytes) {
    const std::string path = C::FilePaths::Profile(), aside = path + ".unreadable";
    LocalClock::Set(DateTime(2024, 5, 15, 12));
    Files::WriteAtomically(path, bytes);
    errors_ = 0;

    Profile::ProfileService profile;
    Check(Files::TryRead(errors_ ? aside : path) == bytes, "the file stays, or is kept aside with an error");
    std::filesystem::remove(aside);
    errors_ = 0;

    Run(profile.Init());
    Play(profile);
    engine_.SetPaused(true);
    engine_.SetPaused(false);
    Check(errors_ == 0, "a loaded profile can be played and saved");

    QUserData::LocalPersistentService<Profile::ProfileData> saved(path);
    saved.Load();
    Check(saved.ToRaw() == QUserData::EncryptionUtil::Decrypt(Files::Read(path)),
          "a saved profile reads back the same");
  }

 private:
  void Run(Task task) {
    const TaskHandle running = runner_.StartCoroutine(std::move(task));
    while (running.IsRunning()) engine_.Frame(Time::FixedStep);
    Check(!running.Exception(), "the start-up ends well");
  }

  static void Play(Profile::ProfileService& profile) {
    profile.AddPlayTimes();
    profile.SkipTutorialForOldUser();
    profile.AddGold(1);
    profile.AddSilver(-1000);
    profile.UnlockSticker(1, 0);
    profile.ResetStickerFishIfAny();
    profile.GetStickerUnlockString();
    profile.ResetDailyRewardIfAny();
    if (profile.NeedShowDailyReward()) profile.ClaimDailyReward(profile.GetDailyRewardIdToday());
    for (const auto& challenge : profile.CurrentDailyChallenges()) profile.UpdateDailyChallenge(challenge);
  }

  int errors_ = 0;
  TemporaryFolder folder_;
  Engine engine_{EngineOptions{folder_.path(), build_settings::AssetFolder, {}, {}, {}}};
  Component& runner_ = GameObject::Create("runner").AddComponent<Component>();
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  static Game game;
  const std::string input(data, data + size);

  namespace Tables = Data::TableReader;
  OfferAsTable(Tables::ReadLuckyDraw, input);
  OfferAsTable(Tables::ReadTexts, input);
  OfferAsTable(Tables::ReadDailyChallenges, input);
  OfferAsTable(Tables::ReadStickers, input);
  OfferAsTable(Tables::ReadPlaygrounds, input);
  OfferAsTable(Tables::ReadDailyRewards, input);

  game.OfferAsProfile(input);
  if (!input.empty()) game.OfferAsProfile(QUserData::EncryptionUtil::Encrypt(input));
  return 0;
}
