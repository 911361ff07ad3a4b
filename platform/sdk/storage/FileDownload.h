#pragma once
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stop_token>
#include <string>

#include "platform/sdk/net/BackgroundJob.h"
#include "platform/sdk/storage/CloudStorage.h"

namespace engine {

struct StorageError {
  enum class Code { Unknown = 1, ObjectNotFound, NotAuthorized, Cancelled, InvalidLocation };

  Code code;
  std::int64_t httpResultCode;  // 0 when no server answered
  bool isRecoverable;           // worth trying again
  std::string message;
};

// One stored object on its way to the same path under downloads/ in the data folder; a path that would lead
// elsewhere is refused. The file appears whole or not at all. Destroying the download cancels it.
class FileDownload {
 public:
  FileDownload(const StorageReference& reference, std::stop_token cancellation);

  // Empty when the path was refused.
  const std::filesystem::path& file() const { return file_; }
  std::int64_t bytesTransferred() const { return transferred_; }
  // 0 while unknown.
  std::int64_t totalBytes() const { return total_; }
  bool isDone() const { return job_.isDone(); }
  // Once done; empty on success.
  const std::optional<StorageError>& error() const { return job_.result(); }

 private:
  std::optional<StorageError> Run(const std::string& url, const std::stop_token& stop);

  const std::filesystem::path file_;
  std::atomic<std::int64_t> transferred_ = 0;
  std::atomic<std::int64_t> total_ = 0;
  BackgroundJob<std::optional<StorageError>> job_;  // after the fields its thread uses
  std::stop_callback<std::function<void()>> onCancel_;
};

}  // namespace engine
