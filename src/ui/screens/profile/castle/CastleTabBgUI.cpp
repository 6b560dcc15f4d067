/*
 * Draws the backdrop behind the castle's pages: health, the two stone counts, the wall's picture
 * and the skin's name. RendererFresh reads everything anew, so callers repeat it after a change.
 */
#include "ui/screens/profile/castle/CastleTabBgUI.h"

#include "config/tables/text/LocalizationData.h"
#include "config/vocabulary/UserItemType.h"
#include "kernel/ResPath.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/progression/UserCastleData_Utility.h"
#include "views/UI_CastleTabBgUI.h"

REGISTER_SCREEN(CastleTabBgUI);

void CastleTabBgUI::OnLoad() { RendererFresh(); }

void CastleTabBgUI::RendererFresh(std::string_view previewSkinID, int previewSkinIndex) {
  using namespace UserCastleData_Utility;
  view->m_hpText->SetText(ToText(GetCastleHp()));
  view->m_castleStoneM->m_numText->SetText(ToText(UserItemData_Utility::GetItemCount(UserItemType::CastleStone)));
  view->m_wallStoneM->m_numText->SetText(ToText(UserItemData_Utility::GetItemCount(UserItemType::WallStone)));
  // An empty preview id means the skin in use, and previewSkinIndex then has no effect. With an
  // id, the index picks the form of the previewed wall.
  view->m_castleIcon->SetUrl(ResPath::GetItem_Wall(
      previewSkinID.empty() ? GetUseCastleSkinWallIcon()
                            : GetCastleSkinWallIconName(previewSkinID, previewSkinIndex, /*isBreak=*/false)));

  const std::string_view skinId = previewSkinID.empty() ? UserDoc().castle.useSkinID : previewSkinID;
  // Without a skin id the title is cleared instead of looked up.
  view->m_text_title->SetText(skinId.empty() ? "" : Lz().GetText_CastleSkin_Name(skinId));
}
