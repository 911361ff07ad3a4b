#include "services/download/AssetBundleHelper.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/device/Application.h"
#include "platform/sdk/EditorMode.h"

namespace Utils {
namespace {

constexpr float PollSeconds = 0.02f;
constexpr float InitWaitSeconds = 5.0f;

}  // namespace

void AssetBundleHelper::Awake() {
  engine::DontDestroyOnLoad(gameObject());
  _abm = std::make_unique<AssetBundles::AssetBundleManager>();
}

void AssetBundleHelper::GetBundle(const std::string& bundleName, AssetBundles::BundleCallback onComplete) {
  const auto queued = std::ranges::find(_cmds, bundleName, &BundleDownloadCmd::BundleName);
  if (queued != _cmds.end()) return queued->OnCompletes.Add(std::move(onComplete));

  _cmds.push_back({bundleName, {}});
  _cmds.back().OnCompletes.Add(std::move(onComplete));
  if (_isReady) {
    runNextCommand();
  } else if (engine::Application::IsInternetReachable()) {
    StartCoroutine(initialize());
  }
}

engine::Task AssetBundleHelper::initialize() {
  if (engine::IsEditorMode()) {
    _abm->UseSimulatedUri();
  } else {
    _abm->SetBaseUri("nothing");  // the cloud storage names the addresses
  }
  _state = State::Loading;
  _abm->Initialize({this, &AssetBundleHelper::onInitialized});
  co_await engine::EndOfFrame();

  float waited = 0;
  for (; !_isReady && waited <= InitWaitSeconds; waited += PollSeconds) {
    co_await engine::WaitForSecondsRealtime(PollSeconds);
  }
  if (_isReady) engine::Log::Info("Init Asset Bundle Success " + std::to_string(waited));
}

void AssetBundleHelper::onInitialized(bool success) {
  if (!success) return engine::Log::Error("Error initializing ABM.");
  if (std::exchange(_isReady, true)) return;  // several requests waited for the same manifest
  _state = State::Ready;
  runNextCommand();
}

// One command at a time, so that each answer reaches the callbacks that asked for it.
void AssetBundleHelper::runNextCommand() {
  if (!_isReady || _state != State::Ready || _cmds.empty()) return;
  _state = State::Loading;
  _currentCmd = std::move(_cmds.front());
  _cmds.pop_front();
  _abm->GetBundle(_currentCmd->BundleName, {this, &AssetBundleHelper::onBundleAnswer});
}

void AssetBundleHelper::onBundleAnswer(AssetBundles::BundlePtr bundle) {
  if (bundle) _currentCmd->OnCompletes.Raise(bundle);
  _currentCmd.reset();
  _state = State::Ready;
  runNextCommand();
}

}  // namespace Utils
