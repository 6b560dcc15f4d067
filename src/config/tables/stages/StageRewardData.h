#pragma once

#include "config/tables/TableHandler.h"

/// A chest on a difficulty's stage track.
struct StageRewardData {
  std::string ID;                       ///< stage_wave: where it opens.
  std::vector<std::string> PassReward;  ///< Reward keys.
  std::string Name;                     ///< Three parts joined by "-"; the third is shown.

  JSON_FIELDS(ID, PassReward, Name)
};

class StageRewardDataHandler : public TableHandler<StageRewardData> {
 public:
  StageRewardDataHandler() : TableHandler("StageRewardData") {}
  static StageRewardDataHandler& Instance();

  Rows GetDatasByDegree(int degree) const;
  int GetDataDegree(const StageRewardData& data) const;
  /// The number of a stage id, without leading zeros.
  std::string GetStateLevel(std::string_view id) const;
};
