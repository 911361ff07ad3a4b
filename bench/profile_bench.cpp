#include <benchmark/benchmark.h>

#include "framework/userdata/LocalPersistentService.h"
#include "tests/support/PlayerProfile.h"

namespace {

using Store = QUserData::LocalPersistentService<Profile::ProfileData>;

void AddSticker(Store& store) {
  auto& stickers = store.Get().Stickers;
  stickers.push_back(std::make_shared<Profile::ProfileData::Sticker>(static_cast<int>(stickers.size()), 0));
  stickers.back()->PositionX = 1.2345f * static_cast<float>(stickers.size());
}

// Target: under 2 ms. Timed by the wall clock, since much of it is waiting for the disk.
void EncryptedAtomicSaveOf20KB(benchmark::State& state) {
  engine::HeadlessHost host;
  Store store(C::FilePaths::Profile());
  store.Load();
  while (store.ToRaw().size() < 20 * 1024) AddSticker(store);
  for (auto _ : state) store.Save();
}
BENCHMARK(EncryptedAtomicSaveOf20KB)->Unit(benchmark::kMillisecond)->UseRealTime();

// Target: under 5 ms. The work of both Init tasks and of the frames they span, for a player who owns every sticker.
void LoadTablesAndProfile(benchmark::State& state) {
  engine::HeadlessHost host;
  Store store(C::FilePaths::Profile());
  store.Load();
  for (std::size_t i = test_support::StartData(host).StickerData().size(); i > 0; --i) AddSticker(store);
  store.Save();
  for (auto _ : state) {
    test_support::StartData(host);
    test_support::StartProfile(host);
  }
}
BENCHMARK(LoadTablesAndProfile)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
