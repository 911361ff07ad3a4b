/*
 * Keeps the player's record in memory and funnels changes to disk through one delayed save. The
 * constructor loads the record, Init publishes it through _profile, and from then on the methods
 * reach it by profile(). A mutator changes the record in place and calls save(), which only
 * schedules; the delay saver calls back into forceSave(), which writes. Currencies and counters go
 * through add() and consume(), so range and shortage are checked in one place.
 */
#include "profile/ProfileService.h"

#include <climits>

#include "framework/startup/C.h"
#include "framework/userdata/LocalPersistentService.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace Profile {

ProfileService::ProfileService() {
  load(C::FilePaths::Profile());
  // Only after the load: a service that failed to come up must leave nothing behind that could write the file.
  _delaySaver = &engine::GameObject::Create("QDelaySaver_ProfileData").AddComponent<QUserData::DelaySaver>();
  // The saver now holds a callback into this object, which is why the destructor has to clear it.
  _delaySaver->Save = {this, &ProfileService::forceSave};
}

ProfileService::~ProfileService() {
  if (!_delaySaver) return;
  _delaySaver->Save = nullptr;
  engine::Destroy(&_delaySaver->gameObject());
}

void ProfileService::load(const std::string& path) {
  _localPersistentService = std::make_unique<QUserData::LocalPersistentService<ProfileData>>(path, true);
  try {
    _localPersistentService->Load();
  } catch (const engine::InvalidStateError&) {
    throw;  // the cipher's set-up is at fault, not the file
  } catch (const engine::Error& error) {
    std::error_code lookFailed;
    // A lookup that itself fails counts as a file being there, so the old data is moved aside
    // rather than overwritten. A file that is plainly absent skips this block and goes straight to
    // Renew.
    if (std::filesystem::exists(path, lookFailed) || lookFailed) {
      const std::filesystem::path kept = engine::Files::MoveAside(path);
      engine::Log::Error(std::string("The profile cannot be read (") + error.what() + "). It is kept as " +
                         kept.string() + " and a new one is started");
    }
    // A full disk is no reason not to play: the record is held anyway and the next save tries again.
    engine::Guarded("Writing a new profile", [this] { _localPersistentService->Renew(); });
  }
}

engine::Task ProfileService::Init() {
  // Has to come before the reset below, which goes through profile() and would throw while
  // _profile is null.
  _profile = &_localPersistentService->Get();
  ResetDailyChallengeIfAny();
  co_await engine::WaitForSeconds(0.02f);
  co_await engine::EndOfFrame();
}

ProfileData& ProfileService::profile() const {
  if (!_profile) throw engine::InvalidStateError("the profile is used before its Init");
  return *_profile;
}

void ProfileService::save() {
  if (_delaySaver) _delaySaver->DelaySave();
}

void ProfileService::forceSave() {
  // The write below covers whatever a pending delayed save was waiting to store.
  _delaySaver->CancelCurrentDelaySaveIfAny();
  _localPersistentService->Save();
}

void ProfileService::add(int& balance, long long amount) {
  // The sum is made in long long, so it cannot wrap before the clamp: 2147483000 plus 1000 gives
  // 2147484000, stored as 2147483647.
  balance = static_cast<int>(std::clamp<long long>(balance + amount, INT_MIN, INT_MAX));
  save();
}

void ProfileService::consume(int& balance, int amount) {
  // Checked before anything changes: 5 with an amount of 8 throws and stays 5, while 8 with 8
  // passes and leaves 0.
  if (balance < amount) throw engine::InvalidStateError("the balance is too low");
  // Widened before the minus sign, because negating INT_MIN as an int overflows.
  add(balance, -static_cast<long long>(amount));
}

void ProfileService::BuyWallpaperPack(const std::string& id) {
  profile().WallpaperPacks.push_back(id);
  save();
}

bool ProfileService::IsExistWallpaperPack(const std::string& id) const {
  return std::ranges::count(profile().WallpaperPacks, id) > 0;
}

void ProfileService::BuySpecialSticker() {
  profile().IsBuySpecialSticker = true;
  save();
}

bool ProfileService::NeedShowAds() const {
  if (CurrentTutorialStep() == 0) return false;
  return CurrentTutorialStep() != 1 || PlayTimes() <= 1;
}

void ProfileService::SetLastTimeSpinLuckyDraw(engine::DateTime dateTime) {
  profile().LastTimeSpinLuckyDraw = dateTime;
  save();
}

void ProfileService::FinishTutorialStep(int step) {
  profile().TutorialStep = step;
  save();
}

void ProfileService::SkipTutorialForOldUser() {
  // The stored flag is read here, not the HasPassTutorial() method, which looks at TutorialStep
  // instead.
  if (profile().HasPassTutorial) FinishTutorialStep(FinishedTutorialStep);
}

void ProfileService::ResetDataForTutorial() {
  profile().Gold = 0;
  profile().Silver = 0;
  profile().Stickers.clear();
}

void ProfileService::AddStickerFishForTutorial() {
  for (const int id : {1, C::TutorialConfigs::TutorialSticker}) {
    // Appends to whatever fish are already there; a repeated id is stored twice and lookups return
    // the first.
    profile().CurrentStickerFishIds.push_back(std::make_shared<ProfileData::StickerFish>(id));
  }
}

}  // namespace Profile
