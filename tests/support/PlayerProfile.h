#pragma once
#include <string>

#include "framework/startup/C.h"
#include "framework/userdata/EncryptionUtil.h"
#include "platform/files/Files.h"
#include "profile/ProfileService.h"
#include "tests/support/GameData.h"

namespace test_support {

// Puts a profile on disk for the next start. Members left out keep their defaults.
inline void WriteProfile(const std::string& json) {
  engine::Files::WriteAtomically(C::FilePaths::Profile(), QUserData::EncryptionUtil::Encrypt(json));
}

// The JSON text of the last save.
inline std::string ReadProfile() {
  return QUserData::EncryptionUtil::Decrypt(engine::Files::Read(C::FilePaths::Profile()));
}

// Brings up the tables, unless they are there, and the profile in G, as the start-up does. Takes a few frames.
// Given `json`, such as R"({"TutorialStep":3,"Silver":1000})", the player starts from that instead of the saved file.
inline Profile::ProfileService& StartProfile(engine::HeadlessHost& host, const std::string& json = {}) {
  if (!G::DataService()) StartData(host);
  if (!json.empty()) WriteProfile(json);
  G::services()._profileService = std::make_shared<Profile::ProfileService>();
  RunToEnd(host, G::ProfileService()->Init());
  return *G::ProfileService();
}

}  // namespace test_support
