/*
 * Downloads one object in a background job and writes it below the downloads folder once the whole
 * body has arrived. The constructor settles the destination, hands Run to the job and links the
 * caller's stop token to it. Run ends with nothing on success or with a StorageError, and
 * exceptions are turned into one too.
 */
#include "platform/sdk/storage/FileDownload.h"

#include "platform/core/Engine.h"
#include "platform/files/Files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Code = StorageError::Code;

// An empty path marks a refused location; Run checks for it before it sends anything.
fs::path Destination(const std::string& path) {
  return Files::StaysInside(path) ? Engine::Get().options().dataFolder / "downloads" / path : fs::path();
}

// The code and the advice to retry are chosen apart: 404 is ObjectNotFound and not worth a retry,
// while 503 stays Unknown but is.
StorageError ErrorOf(const HttpResponse& response) {
  Code code = Code::Unknown;
  if (response.code == 404) code = Code::ObjectNotFound;
  if (response.code == 401 || response.code == 403) code = Code::NotAuthorized;
  const bool mayPass = response.isNetworkError() || response.code == 429 || response.code >= 500;
  return {code, response.code, mayPass, response.error};
}

}  // namespace

// The url is copied because the job may outlive the reference. The stop callback comes after the
// job: a token already stopped calls it at once, during construction, when job_ must exist.
FileDownload::FileDownload(const StorageReference& reference, std::stop_token cancellation)
    : file_(Destination(reference.path)),
      job_([this, url = reference.url](std::stop_token stop) { return Run(url, stop); }),
      onCancel_(std::move(cancellation), [this] { job_.Cancel(); }) {}

std::optional<StorageError> FileDownload::Run(const std::string& url, const std::stop_token& stop) {
  if (file_.empty()) return StorageError{Code::InvalidLocation, 0, false, "The path leaves the downloads folder"};
  if (url.empty()) return StorageError{Code::InvalidLocation, 0, false, "No storage is set up for this location"};

  HttpRequest request;
  request.url = url;
  request.onProgress = [this](std::int64_t received, std::int64_t expected) {
    // Stored before the count, so that whoever sees the new count finds the total already there.
    total_ = expected;
    transferred_ = received;
  };
  try {
    const HttpResponse response = SendHttpRequest(request, stop);
    // Checked before the error, so that a request broken off by the stop is reported as Cancelled.
    // A body that did arrive is not written either.
    if (stop.stop_requested()) return StorageError{Code::Cancelled, 0, false, "The download was cancelled"};
    if (!response.error.empty()) return ErrorOf(response);
    // An object's path may have folders of its own: a/b.png needs downloads/a to exist first.
    fs::create_directories(file_.parent_path());
    Files::WriteAtomically(file_, response.body);
    return std::nullopt;
  } catch (const std::exception& error) {
    return StorageError{Code::Unknown, 0, false, error.what()};
  }
}

}  // namespace engine
