#pragma once
#include <filesystem>
#include <string>

#include "platform/sdk/net/BackgroundJob.h"
#include "platform/sdk/net/Http.h"

namespace engine {

// One object in a cloud storage.
struct StorageReference {
  std::string path;  // within its storage
  std::string url;   // empty when the location names no object; may carry a token

  std::string name() const { return path.substr(path.rfind('/') + 1); }
};

// Stands in for a cloud-storage SDK with a plain web server: the object gs://<bucket>/<path> is at
// <endpoint>/<bucket>/<path>. The settings are "storage.endpoint" and "storage.bucket" (the default bucket).
class CloudStorage {
 public:
  static std::string DefaultBucket();
  // A gs://, http:// or https:// address, or a path in the default bucket.
  static StorageReference GetReference(const std::string& location);

  // Asks the server where the object is now; the answer's finalUrl is the download address. Only a network
  // error leaves it unresolved: whether the object exists is for the download to find out.
  static BackgroundJob<HttpResponse> ResolveDownloadUrl(const StorageReference& reference);

  // An address as it may be logged: without tokens and without the default bucket's name.
  static std::string Printable(const std::string& address);
};

}  // namespace engine
