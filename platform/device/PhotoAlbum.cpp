/*
 * Saves textures as JPEG files in album folders and keeps the permission state in Device.
 * SaveImage runs the checks, encoding and writing at once on the calling thread, turns a failure
 * into text, and queues the callback with the outcome.
 */
#include "platform/device/PhotoAlbum.h"

#include <SDL_image.h>

#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/device/Device.h"
#include "platform/files/Files.h"
#include "platform/render/Texture.h"

namespace engine {
namespace {

constexpr int JpegQuality = 100;

// Into memory, so that the file can be written whole or not at all.
std::string EncodeJpeg(const Texture& image) {
  std::string bytes;
  // Zeroed, so the callbacks not set below stay null; the encoder gets only write and seek.
  SDL_RWops out{};
  out.hidden.unknown.data1 = &bytes;
  // SDL expects the number of items written, not bytes; a smaller count would mean failure.
  out.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
  };
  // Reports that seeking is impossible, since the string can only be appended to.
  out.seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
  // A decoded JPEG comes as the three bytes a pixel the encoder takes, so it is not copied again on the way.
  image.ReadPixels([&](SDL_Surface& pixels) {
    // The 0 tells SDL_image not to close the stream, which has no close callback and lives on this
    // stack frame.
    if (IMG_SaveJPG_RW(&pixels, &out, 0, JpegQuality) != 0) throw FormatError(IMG_GetError());
  });
  return bytes;
}

bool IsPlainName(const std::string& name) {
  // "." would name the folder itself, and a slash would reach into a subfolder.
  return Files::StaysInside(name) && name != "." && name.find('/') == std::string::npos;
}

void Write(const Texture& image, const std::string& album, const std::string& fileName) {
  // All checks come before the folder is created, so a refused save leaves nothing on disk.
  if (PhotoAlbum::CheckPermission() != PhotoAlbum::Permission::Granted) throw IoError("permission is not granted");
  if (!IsPlainName(album) || !IsPlainName(fileName)) throw ArgumentError("a name must not be empty or hold a path");
  if (!fileName.ends_with(".jpg")) throw ArgumentError("the file name must end in .jpg");
  const std::filesystem::path folder = Device::Get().picturesFolder / album;
  std::filesystem::create_directories(folder);
  // Encoding finishes before the write begins, so an encoding error leaves an earlier picture of
  // that name intact.
  Files::WriteAtomically(folder / fileName, EncodeJpeg(image));
}

}  // namespace

PhotoAlbum::Permission PhotoAlbum::CheckPermission() { return Device::Get().photoPermission; }

PhotoAlbum::Permission PhotoAlbum::RequestPermission() {
  Device& device = Device::Get();
  // Only an open question takes the player's answer; once granted or denied, further requests
  // return the stored result.
  if (device.photoPermission == Permission::ShouldAsk) device.photoPermission = device.photoPermissionAnswer;
  return device.photoPermission;
}

bool PhotoAlbum::CanOpenSettings() { return static_cast<bool>(Device::Get().openSettings); }

void PhotoAlbum::OpenSettings() {
  if (CanOpenSettings()) Device::Get().openSettings();
}

void PhotoAlbum::SaveImage(const Texture& image, const std::string& album, const std::string& fileName,
                           Delegate<const std::string&> onSaved) {
  std::string error;
  try {
    Write(image, album, fileName);
  } catch (const std::runtime_error& failure) {
    error = "Cannot save '" + fileName + "' to the album '" + album + "': " + failure.what();
    Log::Error(error);
  }
  // Queued on success and failure alike, so the callback never runs inside SaveImage. Both values
  // are moved in because they must outlive this call.
  MainThreadQueue::Get()->Post([onSaved = std::move(onSaved), error = std::move(error)] { onSaved(error); });
}

}  // namespace engine
