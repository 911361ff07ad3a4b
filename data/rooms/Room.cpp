/*
 * Reads a Room and the objects placed in it from JSON. The Room constructor takes the list under
 * "objects" and builds an Object from each element, then reads its own size, zoom and position
 * keys.
 */
#include "data/rooms/Room.h"

#include "framework/utils/JsonObjectExtensions.h"

namespace Data {

using Json = JsonObjectExtensions;

// Unlike the building table, these keys are camelCase, such as "instanceId".
Room::Object::Object(const JsonValue& json)
    : Id(Json::parseJsonString(json, "id")),
      InstanceId(Json::parseJsonString(json, "instanceId")),
      X(Json::parseJsonInt(json, "x")),
      Z(Json::parseJsonInt(json, "z")),
      Rotation(Json::parseJsonInt(json, "rotation")) {}

// Without a list under "objects" the room starts with no objects. The portal's Z goes into the
// cell's y: portalPosX 3 and portalPosZ 5 give PortalPosition {3, 5}, read back as x = 3, y = 5.
Room::Room(const JsonValue& json)
    : BasicObjects(Json::parseJsonObjList<Object>(json, "objects").value_or(std::vector<Object>())),
      SizeX(Json::parseJsonInt(json, "sizeX")),
      SizeZ(Json::parseJsonInt(json, "sizeZ")),
      MinZoom(Json::parseJsonFloat(json, "minZoom")),
      MaxZoom(Json::parseJsonFloat(json, "maxZoom")),
      LimitZoom(Json::parseJsonFloat(json, "limitZoom")),
      OriginalPosition{Json::parseJsonFloat(json, "originalPosX"), Json::parseJsonFloat(json, "originalPosY"),
                       Json::parseJsonFloat(json, "originalPosZ")},
      MoveRegionWeight(Json::parseJsonFloat(json, "moveRegionWeight")),
      MoveRegionYMultiple(Json::parseJsonFloat(json, "moveRegionYMultiple")),
      PortalPosition{Json::parseJsonInt(json, "portalPosX"), Json::parseJsonInt(json, "portalPosZ")} {}

}  // namespace Data
