#include "services/download/FirebaseStorageHelper.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/files/Files.h"
#include "platform/sdk/net/Url.h"
#include "platform/sdk/storage/FileDownload.h"

namespace Utils {
namespace {

using engine::CloudStorage;
using engine::Log;

// The path of an http address may begin with the bucket, and so may the file named after it.
std::string FileAddress(const std::filesystem::path& file) {
  return CloudStorage::Printable(std::string(engine::Url::FileScheme) + file.string());
}

void LogOutcome(const engine::FileDownload& download) {
  if (const auto& error = download.error()) {
    Log::Error("Error Code: " + std::to_string(static_cast<int>(error->code)));
    Log::Error("HTTP Result Code: " + std::to_string(error->httpResultCode));
    Log::Error(std::string("Recoverable: ") + (error->isRecoverable ? "True" : "False"));
    return Log::Error(CloudStorage::Printable(error->message));  // a failed write names the file
  }
  const std::string contents = engine::Files::Read(download.file());
  const std::string address = FileAddress(download.file());
  Log::Info("Finished downloading file " + address + " (" + address.substr(engine::Url::FileScheme.size()) + ")");
  Log::Info("File Size " + std::to_string(contents.size()) + " bytes\n");
  Log::Info("FILE CONTENTS " + engine::Shortened(contents));
}

}  // namespace

void FirebaseStorageHelper::Awake() { engine::DontDestroyOnLoad(gameObject()); }

void FirebaseStorageHelper::Init() {
  if (const std::string bucket = CloudStorage::DefaultBucket(); !bucket.empty()) {
    myStorageBucket = "gs://" + bucket + "/";
  }
  abm = std::make_unique<AssetBundles::AssetBundleManager>();
  abm->SetBaseUri(myStorageBucket + "test/");
  abm->Initialize({this, &FirebaseStorageHelper::onInitialized});
}

void FirebaseStorageHelper::onInitialized(bool success) {
  if (!success) return Log::Error("Error initializing ABM.");
  abm->GetBundle("data", {this, &FirebaseStorageHelper::onTestBundle});
}

void FirebaseStorageHelper::onTestBundle(AssetBundles::BundlePtr bundle) {
  if (const auto asset = bundle ? bundle->LoadAsset("data1") : nullptr) {
    Log::Info("Content " + engine::Shortened(asset->text));
  } else {
    Log::Error("The test bundle or its asset data1 is missing.");
  }
  abm->UnloadBundle(bundle);
  abm->Dispose();
}

engine::Task FirebaseStorageHelper::DownloadToFile(std::string storageLocation) {
  const engine::StorageReference reference = CloudStorage::GetReference(storageLocation);
  const engine::FileDownload download(reference, _cancellationTokenSource.get_token());
  Log::Info("Downloading " + CloudStorage::Printable(reference.path) + " to " + FileAddress(download.file()) + "...");
  _operationInProgress = true;

  std::int64_t reported = 0;
  for (bool isDone = false; !isDone;) {
    co_await engine::NextFrame();
    isDone = download.isDone();  // read before the count, so that the last count is not missed
    const std::int64_t transferred = download.bytesTransferred();
    if (std::exchange(reported, transferred) == transferred || !_operationInProgress) continue;
    Log::Info("Downloading " + reference.name() + ": " + std::to_string(transferred) + " out of " +
              std::to_string(download.totalBytes()));
  }
  _operationInProgress = false;
  _cancellationTokenSource = {};
  LogOutcome(download);
}

}  // namespace Utils
