/*
 * Turns an id or an icon key into a picture address: "abc_12" splits at the first underscore into
 * folder "abc" and number 12.
 */
#include "ui/screens/lobby/ranking/Portraits.h"

#include "config/tables/profile/HeadData.h"

std::string WornPicture(std::string_view id, const ResPath::IconFolder& folder) {
  const Ptr<const HeadData> row = id.empty() ? nullptr : HeadDataHandler::Instance().Get(id);
  return row ? folder(row->Icon) : "";
}

std::string RivalPicture(std::string_view iconKey) {
  const std::optional<int> number = TryParseInt(AfterFirst(iconKey, '_'));
  return number ? ResPath::GetItem_KingHead(BeforeFirst(iconKey, '_'), *number) : "";
}
