#include "services/download/AssetBundleDownloaderRunner.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Shared.h"

namespace AssetBundles {
namespace {

engine::Handle<AssetBundleDownloaderRunner>& Current() {
  return engine::Shared<engine::Handle<AssetBundleDownloaderRunner>>();
}

}  // namespace

AssetBundleDownloaderRunner& AssetBundleDownloaderRunner::Instance() {
  if (!Current()) {
    Current() = &engine::GameObject::Create("AssetBundleDownloaderRunner").AddComponent<AssetBundleDownloaderRunner>();
  }
  return *Current();
}

void AssetBundleDownloaderRunner::Awake() {
  if (Current() && Current() != this) return engine::DestroyImmediate(&gameObject());
  Current() = this;
  engine::DontDestroyOnLoad(gameObject());
  engine::Engine::Get().runInBackground = true;
}

}  // namespace AssetBundles
