#pragma once
#include <string>

namespace Profile {

// A building placed in a room. Not part of the stored profile.
struct Building {
  std::string InstanceId;
  std::string BaseId;
  int PosX = 0;
  int PosZ = 0;
  bool IsAvailable = false;
  bool CanRotate = false;
  int Rotation = 0;
  int Status = 0;

  static void Fields(auto& self, auto&& field) {
    field("InstanceId", self.InstanceId);
    field("BaseId", self.BaseId);
    field("PosX", self.PosX);
    field("PosZ", self.PosZ);
    field("IsAvailable", self.IsAvailable);
    field("CanRotate", self.CanRotate);
    field("Rotation", self.Rotation);
    field("Status", self.Status);
  }
};

}  // namespace Profile
