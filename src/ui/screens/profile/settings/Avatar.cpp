/*
 * Looks up the pictures for a head id and a frame id and puts them into two loaders, either for
 * given ids or for what the player wears.
 */
#include "ui/screens/profile/settings/Avatar.h"

#include "config/tables/profile/HeadData.h"
#include "kernel/ResPath.h"
#include "playerdata/progression/UserHeadData_Utility.h"

namespace {

std::string PictureOf(std::string_view id, const ResPath::IconFolder& folder) {
  // An empty id skips the table lookup.
  const Ptr<const HeadData> row = id.empty() ? nullptr : HeadDataHandler::Instance().Get(id);
  return row && !row->Icon.empty() ? folder(row->Icon) : "";
}

}  // namespace

void ShowAvatar(Ptr<ui::Loader> head, Ptr<ui::Loader> frame, std::string_view headId, std::string_view frameId) {
  head->SetUrl(PictureOf(headId, ResPath::GetItem_Head));
  // Heads and frames share one table; only the icon folder differs.
  frame->SetUrl(PictureOf(frameId, ResPath::GetItem_HeadFrame));
}

void ShowWornAvatar(Ptr<ui::Loader> head, Ptr<ui::Loader> frame) {
  ShowAvatar(head, frame, UserHeadData_Utility::GetNowHead(), UserHeadData_Utility::GetNowHeadBox());
}
