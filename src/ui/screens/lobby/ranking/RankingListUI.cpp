/*
 * Shows the ranking of one difficulty: three places on the podium, the following ones in a virtual
 * list, and the player in a separate row. OnLoad first updates the stored rivals, then SetShow
 * fetches the ranking and lays it out, with SetInfo filling whatever podium and rows share. The
 * row renderer reads ranking, player and type from the screen whenever the list asks for a row, so
 * these must be set before the list is given its item count.
 */
#include "ui/screens/lobby/ranking/RankingListUI.h"

#include "config/tables/stages/StageRewardData.h"
#include "config/tables/text/LocalizationData.h"
#include "engine/core/List.h"
#include "kernel/MyTime.h"
#include "kernel/ResPath.h"
#include "playerdata/progression/UserHeadData_Utility.h"
#include "playerdata/stages/UserStageData_Utility.h"
#include "playerdata/time/Timestamp_Utility.h"
#include "services/analytics/LobbyEvents.h"
#include "ui/screens/lobby/ranking/Portraits.h"
#include "views/UI_RankingListUI.h"

REGISTER_SCREEN(RankingListUI);

namespace {

constexpr int kPodiumPlaces = 3;
constexpr int kListedPlaces = 100;
constexpr char kNoValue[] = "-";

std::string BestStageText(int stageId) {
  if (stageId == 0) return kNoValue;
  return Lz().GetText("DifficultyUI_005") + StageRewardDataHandler::Instance().GetStateLevel(ToText(stageId));
}

/// Minutes and seconds, and the hours of a time that has them.
std::string BestTimeText(int64_t seconds) {
  return seconds <= 0 ? kNoValue
                      : Lz().GetTextByParam("DifficultyUI_009", {Timestamp_Utility::TimeTransitionSecond(seconds)});
}

}  // namespace

void RankingListUI::OnLoad() {
  // Both updates come before SetShow, which takes copies of the rivals; a later change would not
  // appear on the screen.
  RankingListData::SyncStoredFakeRankingIconsByCurrentTable();
  RankingListData::SetRanKingListOpenTimeData(static_cast<float>(MyTime::SystemTime()));
  HideOnClick(view->m_CloseBtn);
  SetShow(UserStageData_Utility::GetChooseDegree());
  TrackSdkUtility::rank(UserStageData_Utility::GetChooseStage());
}

void RankingListUI::SetInfo(auto& item, const FakeData& record) const {
  using namespace UserHeadData_Utility;
  const bool isPlayer = IsPlayerRankEntry(record);
  // The player's pictures come from what is worn now, not from the record. Rivals have no frame,
  // and the empty address clears one left by an earlier use of the item.
  item.m_img_Head->SetUrl(isPlayer ? WornPicture(GetNowHead(), ResPath::GetItem_Head) : RivalPicture(record.iconUrl));
  item.m_img_HeadFrame->SetUrl(isPlayer ? WornPicture(GetNowHeadBox(), ResPath::GetItem_HeadFrame) : "");
  item.m_txtName->SetPlainText(isPlayer ? Lz().GetText("DifficultyUI_011") : record.name);
  const FakeLevelTypeData& best = RankingListData::TrackOf(record, type);
  item.m_txtLevel->SetText(BestStageText(best.maxLevel));
  item.m_txtTime->SetText(BestTimeText(best.timeDate));
}

void RankingListUI::SetShow(int difficulty) {
  type = difficulty;
  // Must be set before anything is drawn, because IsPlayerRankEntry recognises the player by this
  // name.
  player = UserStageData_Utility::GetLevelDatas();
  ranking = RankingListData::GetFakeDatas(&player, type);
  view->m_c2_Switchover->SetIndex(type);
  view->m_txtDifficulty_Name->SetText(
      Lz().GetText(std::array{"InGameUI_021", "InGameUI_022", "InGameUI_023"}.at(type)));

  const std::array podium{view->m_first, view->m_proximeAccessit, view->m_bronzeMedalist};
  for (int index = 0; index < kPodiumPlaces; ++index) {
    // With fewer than three records the unused podium places are hidden, and the loop skips them
    // before it would read past the end.
    podium[index]->SetVisible(HasIndex(ranking.records, index));
    if (!HasIndex(ranking.records, index)) continue;
    podium[index]->m_c2_me->SetIndex(IsPlayerRankEntry(ranking.records[index]));
    SetInfo(*podium[index], ranking.records[index]);
  }

  view->m_list->SetVirtual();
  // Row 0 continues after the podium: it shows record 3 as place 4.
  view->m_list->SetRenderer<UI_RankingListitem>([this](int index, Ptr<UI_RankingListitem> row) {
    ShowRow(*row, ranking.records.at(kPodiumPlaces + index), kPodiumPlaces + index + 1);
  });
  // 101 records are cut to 100, which leaves 97 rows. Two records are raised to 3, which leaves 0
  // rows rather than a negative count.
  view->m_list->SetItemCount(Clamp(Count(ranking.records), kPodiumPlaces, kListedPlaces) - kPodiumPlaces);
  ShowRow(*view->m_objMe, player, ranking.rank);
}

void RankingListUI::ShowRow(UI_RankingListitem& row, const FakeData& record, int place) const {
  const bool isPlayer = IsPlayerRankEntry(record);
  // The player's rank may be an estimate, so the position in the list is not used for it; the
  // listed row and the separate one thus agree. A rank below 1 appears as a dash.
  const int rank = isPlayer ? ranking.rank : place;
  row.m_c1->SetIndex(!isPlayer);
  row.m_txtRanking->SetText(rank < 1 ? kNoValue : ToText(rank));
  SetInfo(row, record);
}
