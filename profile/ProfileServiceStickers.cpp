// ProfileService: stickers, the playgrounds they open and the fish they carry.
#include "data/DataService.h"
#include "framework/startup/C.h"
#include "framework/startup/G.h"
#include "framework/utils/RandomHelper.h"
#include "platform/core/LocalClock.h"
#include "platform/core/Log.h"
#include "profile/ProfileService.h"

namespace Profile {

namespace Config = C::GameplayConfig;

bool ProfileService::UnlockSticker(int stickerID, int playgroundID) {
  // Ownership is judged within this playground only; the same id held under another one does not
  // block the unlock.
  const std::vector<StickerPtr> owned = GetListStickerByPlaygroundId(playgroundID);
  if (findById(owned, stickerID) != owned.end()) {
    engine::Log::Info("Sticker is exist, not save");
    return false;
  }
  // With nothing to pick from, the gacha's roll ends on an id that names no sticker.
  if (G::DataService()->GetListStickerByPlaygroundId(playgroundID).empty()) {
    engine::Log::Warning("Playground " + std::to_string(playgroundID) + " has no stickers to win");
    return false;
  }
  // Added before the check below, which counts owned stickers, so this very sticker can be the one
  // that opens the next playground.
  profile().Stickers.push_back(std::make_shared<ProfileData::Sticker>(stickerID, playgroundID));
  CheckAndUnlockPlayground();
  // Needed although opening a playground saves too, because the check usually has other outcomes
  // that save nothing.
  save();
  return true;
}

std::vector<ProfileService::StickerPtr> ProfileService::GetListStickerByPlaygroundId(int id) const {
  // Copies the list of pointers, so the filter leaves the profile's own list whole while the
  // records in the result are still the live ones.
  std::vector<StickerPtr> stickers = CurrentStickers();
  std::erase_if(stickers, [id](const StickerPtr& sticker) { return sticker->PlaygroundId != id; });
  return stickers;
}

ProfileService::StickerPtr ProfileService::GetUnlockStickerById(int stickerId) const {
  const auto found = findById(CurrentStickers(), stickerId);
  return found == CurrentStickers().end() ? nullptr : *found;
}

void ProfileService::UpdateStickerPosition(int stickerId, engine::Vec3 position) {
  const StickerPtr sticker = GetUnlockStickerById(stickerId);
  if (!sticker) return;
  // Writes through the shared pointer reach the profile's own record. Only x and y are kept; z is
  // dropped.
  sticker->PositionX = position.x;
  sticker->PositionY = position.y;
  sticker->IsUpdatePosition = true;
  save();
}

// Joins the owned stickers in list order, padding ids to three digits: 7 and 42 give
// "Sticker007_Sticker042", and 1234 stays "Sticker1234".
std::string ProfileService::GetStickerUnlockString() const {
  std::string text;
  for (const StickerPtr& sticker : CurrentStickers()) {
    std::string digits = std::to_string(sticker->Id);
    // The size test also guards the unsigned subtraction, which would wrap to a huge count for
    // longer ids.
    if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
    text += (text.empty() ? "Sticker" : "_Sticker") + digits;
  }
  if (IsExistSpecialSticker()) {
    for (const char* name : C::ShopConfig::SpecialStickers) text.append("_").append(name);
  }
  return text;
}

void ProfileService::CheckAndUnlockPlayground() {
  if (UnlockPlaygroundCount() < 1) return;
  // Playground ids start at 0, so with three open the newest is 2. The return above keeps a count
  // of 0 from asking for playground -1.
  const std::size_t inNewest = GetListStickerByPlaygroundId(UnlockPlaygroundCount() - 1).size();
  if (inNewest >= Config::MinStickerToUnlockPlayground) UnlockPlayground();
}

void ProfileService::UnlockPlayground() {
  // At the cap nothing changes: no count, no flag and no save.
  if (UnlockPlaygroundCount() >= Config::MaxUnlockPlayground) return;
  ++profile().UnlockPlaygroundCount;
  // The setter saves, which covers the raised count as well.
  SetNeedShowUnlockPlayground(true);
}

void ProfileService::SetNeedShowUnlockPlayground(bool value) {
  profile().NeedShowUnlockPlayground = value;
  save();
}

void ProfileService::ResetStickerFishIfAny() {
  const engine::DateTime now = engine::LocalClock::Now();
  // Fractional minutes, so the limit is not met early by rounding. A clock set back gives a
  // negative span, which also counts as too soon.
  const std::chrono::duration<double, std::ratio<60>> minutes = now - LastTimeResetStickerFish();
  if (minutes.count() < Config::TimeToResetStickerFishInMinutes) return;

  ProfileData& data = profile();
  // Stamped even when no sticker is owned, so the next deal waits the full interval in that case
  // too.
  data.LastTimeResetStickerFish = now;
  data.CurrentStickerFishIds.clear();
  const int owned = static_cast<int>(data.Stickers.size());
  const std::vector<int> order = Utils::RandomHelper::ShuffledIndices(owned);
  // Capped by what is owned: a draw of 3 with two stickers deals 2, and with none the list stays
  // empty. This also keeps order[i] within bounds.
  const int count = std::min(Utils::XRandom::Range(Config::MinStickerFish, Config::MaxStickerFish + 1), owned);
  // Walking the shuffled positions from the front gives each chosen position once, so no list
  // entry is dealt twice.
  for (int i = 0; i < count; ++i) {
    data.CurrentStickerFishIds.push_back(std::make_shared<ProfileData::StickerFish>(data.Stickers[order[i]]->Id));
  }
  save();
}

ProfileService::StickerFishPtr ProfileService::GetStickerFishById(int stickerId) const {
  const auto found = findById(CurrentStickerFishIds(), stickerId);
  return found == CurrentStickerFishIds().end() ? nullptr : *found;
}

void ProfileService::UpdateStickerFish(StickerFishPtr stickerFish) {
  if (!stickerFish) throw engine::ArgumentMissingError("stickerFish is null");
  auto& list = profile().CurrentStickerFishIds;
  // The id is read here, before the pointer is moved into the list and left null.
  const auto found = findById(list, stickerFish->Id);
  if (found == list.end()) return;
  *found = std::move(stickerFish);
  save();
}

void ProfileService::RemoveStickerFish(int stickerId) {
  auto& list = profile().CurrentStickerFishIds;
  const auto found = findById(list, stickerId);
  // Erasing at end() is undefined, so an unknown id has to leave here. For a repeated id only the
  // first record goes.
  if (found == list.end()) return;
  list.erase(found);
  save();
}

}  // namespace Profile
