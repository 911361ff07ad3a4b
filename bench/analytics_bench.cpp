#include <benchmark/benchmark.h>

#include "platform/sdk/analytics/AppEventsClient.h"
#include "platform/testing/HeadlessHost.h"
#include "services/analytics/TrackingManager.h"

namespace {

// Events are sent from gameplay code, so the four logs together must cost a small part of a frame.
void LargestEventToFourClients(benchmark::State& state) {
  engine::HeadlessHost host;
  engine::AppEventsClient::Get().Init();
  Utils::TrackingManager::Init();
  for (auto _ : state) Utils::TrackingManager::TrackGameoverMiniGame("flappy", 95, 120, 30);
}
BENCHMARK(LargestEventToFourClients)->Unit(benchmark::kMicrosecond);

}  // namespace
