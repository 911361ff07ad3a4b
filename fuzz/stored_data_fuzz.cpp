// Offers each input as a data table, as a profile file or as the text inside one. A table may only fail with a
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

// Every input is saved several times over, each time flushed to the disk: in memory, that flush costs nothing.
std::filesystem::path MemoryBackedFolder() {
  std::error_code absent;
  return std::filesystem::is_directory("/dev/shm", absent) ? "/dev/shm" : std::filesystem::temp_directory_path();
}

template <auto Read>
void OfferAsTable(std::string_view input) {
  try {
    Read(input);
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
    {
      Profile::ProfileService profile;
      const bool keptAside = errors_ > 0;
      Check(Files::TryRead(keptAside ? aside : path) == bytes, "the file stays, or is kept aside with an error");
      // Most inputs end here. Playing the fresh profile that replaced them would run the same code every time.
      if (keptAside) {
        std::filesystem::remove(aside);
      } else {
        PlayAndSave(profile, path);
      }
    }
    // Sweeps the objects the profile destroyed, so that each input frees what it took and the leak check, which
    // looks whenever that is not so, stays idle.
    engine_.Frame(Time::FixedStep);
  }

 private:
  void Run(Task task) {
    const TaskHandle running = runner_.StartCoroutine(std::move(task));
    while (running.IsRunning()) engine_.Frame(Time::FixedStep);
    Check(!running.Exception(), "the start-up ends well");
  }

  void PlayAndSave(Profile::ProfileService& profile, const std::string& path) {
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
  TemporaryFolder folder_{MemoryBackedFolder()};
  Engine engine_{EngineOptions{folder_.path(), build_settings::AssetFolder, {}, {}, {}}};
  Component& runner_ = GameObject::Create("runner").AddComponent<Component>();
};

}  // namespace

// The last byte of an input chooses the one reader that gets the rest, so that each run pays for one reader and the
// mutants of an input stay with the reader it found something in. `make fuzz` gives every seed to every reader.
extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  static Game game;
  if (size == 0) return 0;
  const std::string input(data, data + size - 1);

  namespace Tables = Data::TableReader;
  constexpr void (*OfferAsTables[])(std::string_view) = {
      OfferAsTable<Tables::ReadLuckyDraw>,       OfferAsTable<Tables::ReadTexts>,
      OfferAsTable<Tables::ReadDailyChallenges>, OfferAsTable<Tables::ReadStickers>,
      OfferAsTable<Tables::ReadPlaygrounds>,     OfferAsTable<Tables::ReadDailyRewards>};
  const std::size_t reader = data[size - 1] % 8;
  if (reader < std::size(OfferAsTables)) {
    OfferAsTables[reader](input);
  } else if (reader == 6) {
    game.OfferAsProfile(input);
  } else if (!input.empty()) {
    game.OfferAsProfile(QUserData::EncryptionUtil::Encrypt(input));
  }
  return 0;
}
