#pragma once

#include "config/tables/TableHandler.h"

/// A stage of the campaign, or a scene of the endless mode.
struct StageData {
  std::string ID;                         ///< The difficulty plus one (9 for endless) and a four-digit number.
  int index = 0;                          ///< Its number within the difficulty.
  std::string LevelID;                    ///< For logs.
  std::vector<std::string> PowerGearPos;  ///< The cells of the power gears, each as x_y.
  /// The gears that stand on the board from the start, and their cells.
  std::vector<std::string> FunGear, FunGearPos;
  int Population = 0;               ///< Manpower added to the castle's.
  float AtkScale = 0, HpScale = 0;  ///< Factors on its enemies.
  int Coin = 0, Exp = 0, Card = 0;  ///< Granted in proportion to the waves reached.
  int SuggestPower = 0;
  int DifficultyCoin = 0;
  std::vector<std::string> DifficultyReward;  ///< Reward keys, of which one is drawn.
  std::vector<float> DifficultyRewardWeight;
  std::string ProgressChest;              ///< A reward key, or empty.
  std::vector<std::string> FailedReward;  ///< Reward keys, drawn after a defeat.
  std::vector<float> FailedRewardWeight;
  int PassExp = 0;  ///< For the first pass.
  std::vector<std::string> PassReward;
  std::string SceneRes;              ///< Names its scenes and its picture.
  std::vector<std::string> ExPacks;  ///< Resources that its battles load.

  JSON_FIELDS(ID, index, LevelID, PowerGearPos, FunGear, FunGearPos, Population, AtkScale, HpScale, Coin, Exp, Card,
              SuggestPower, DifficultyCoin, DifficultyReward, DifficultyRewardWeight, ProgressChest, FailedReward,
              FailedRewardWeight, PassExp, PassReward, SceneRes, ExPacks)
};

class StageDataHandler : public TableHandler<StageData> {
 public:
  StageDataHandler() : TableHandler("StageData") {}
  static StageDataHandler& Instance();

  /// A degree is a difficulty: 0 normal, 1 elite, 2 nightmare.
  Rows GetDatasByDegree(int degree) const;
  int GetDataDegree(const StageData& data) const;
  int GetLevelDegree(std::string_view levelId) const;
  Ptr<const StageData> GetDataByLevelAndDregee(int lIndex, int degree) const;
  /// The stage's difficulty coins and one drawn reward; with `isAllRw` also its progress chest.
  std::vector<std::string> GetHighlyDegreeRw(std::string_view levelid, bool isAllRw) const;
  /// A random scene for the endless mode.
  Ptr<const StageData> GetInftStage() const;
};
