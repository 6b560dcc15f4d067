// The states of one wave, from editing the board to the verdict. The endless mode extends the campaign's.
#pragma once

#include "battle/ai/machine/BTNode.h"
#include "battle/ai/machine/Choices.h"
#include "battle/ai/rules/UpgradePick.h"

/// Waits for the fight button, and keeps the battle's snapshot up to date meanwhile.
class BoardEditing : public BTActionNode {
 public:
  void Enter() override;
  BTNodeResult Visit(float delta) override;

 protected:
  BoardEditing(void (*saveNow)(), bool& triggerSave) : saveNow(saveNow), triggerSave(triggerSave) {}
  virtual void PrepareWave() = 0;

 private:
  void (*saveNow)();
  bool& triggerSave;
};

class RuleTriggerLevel : public BTActionNode {
 public:
  void Enter() override;
};

/// Watches for a wall to fall, or the last enemy.
class RuleFight : public BTActionNode {
 public:
  void Enter() override;
  BTNodeResult Visit(float delta) override;
  void Exit() override;

 private:
  UpgradePick upgradePick;
};

/// Pays the wave, lets the winners cheer, and gives the verdict.
class RuleFightOver : public BTActionNode {
 public:
  void Enter() override { isPaid = false; }
  BTNodeResult Visit(float delta) override;
  void Exit() override;

 protected:
  virtual void Settle();
  virtual std::string_view Conclude() { return isGameOver ? Verdict::kStageOver : Verdict::kNextWave; }

  bool isGameOver = false;

 private:
  bool isPaid = false;
  float time = 0;
};
