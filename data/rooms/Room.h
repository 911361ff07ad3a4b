/*
 * Layout of a room: its size, zoom and position values, and the objects it owns by value.
 */
#pragma once
#include <string>
#include <vector>

#include "framework/utils/JsonValue.h"
#include "platform/core/Math.h"

namespace Data {

struct Room {
  // A pair of whole numbers; in PortalPosition y carries the Z coordinate.
  struct Cell {
    int x = 0, y = 0;
  };

  struct Object {
    Object() = default;
    explicit Object(const JsonValue& json);

    // Id and InstanceId are read from separate keys, so several objects may share an Id and still
    // differ in InstanceId.
    std::string Id;
    std::string InstanceId;
    int X = 0;
    int Z = 0;
    int Rotation = 0;
  };

  Room() = default;
  explicit Room(const JsonValue& json);

  std::vector<Object> BasicObjects;
  int SizeX = 0;
  int SizeZ = 0;
  float MinZoom = 0;
  float MaxZoom = 0;
  float LimitZoom = 0;
  engine::Vec3 OriginalPosition;
  float MoveRegionWeight = 0;
  float MoveRegionYMultiple = 0;
  Cell PortalPosition;
};

}  // namespace Data
