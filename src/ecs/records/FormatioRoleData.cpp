/*
 * Copies a chosen set of a piece's fields into a new object; the others, such as exStar and
 * cdValue, keep their defaults.
 */
#include "ecs/records/FormatioRoleData.h"

std::shared_ptr<FormatioRoleData> FormatioRoleData::Clone() const {
  auto copy = std::make_shared<FormatioRoleData>();
  copy->uuid = uuid;
  copy->id = id;
  copy->star = star;
  copy->useFormatTemplate = useFormatTemplate;
  copy->fromat = fromat;
  copy->totemFormt = totemFormt;
  copy->nowSetPos = nowSetPos;
  copy->nowSetGridPos = nowSetGridPos;
  copy->teamPos = teamPos;
  copy->entryList = entryList;
  return copy;
}
