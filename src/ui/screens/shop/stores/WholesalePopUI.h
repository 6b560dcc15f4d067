// Buys several of one item of a holiday's store at once.
#pragma once

#include "kernel/ui/GameScreen.h"

class UI_WholesalePopUI;
struct StoreData;

class WholesalePopUI : public GameScreen<UI_WholesalePopUI> {
 public:
  static constexpr std::string_view UIName = "WholesalePopUI";

  /// Fills the shown pop-up, or closes it if there is no such item.
  void Init(std::string_view activityType, std::string_view itemID);

 private:
  void OnLoad() override;
  void InitUIPanel(const StoreData& item, int bought);
  void Choose(int count);
  /// Says `refusalKey` instead if that count is out of range, or the chosen one already.
  void StepTo(int count, std::string_view refusalKey);
  void OnTyped();
  void Buy();
  void CountPurchase(const StoreData& item, int cost) const;
  std::string Currency() const;

  std::string showTimeActivityType;
  std::string storeID;
  int unitPrice = 0;
  int buyNumber = 1;
  int buyMaxNumber = 0;
};
