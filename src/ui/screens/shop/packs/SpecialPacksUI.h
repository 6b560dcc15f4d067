// The pop-up that offers one gift pack. Shown by name alone, it offers the first-purchase pack.
#pragma once

#include "kernel/ui/GameScreen.h"
#include "ui/screens/shop/packs/PackCarousel.h"

class UI_SpecialPacksUI;
struct ShopData;

class SpecialPacksUI : public GameScreen<UI_SpecialPacksUI> {
 public:
  static constexpr std::string_view UIName = "SpecialPacksUI";

  enum PackType { kFirstPurchasePack, kNamedPack };

  /// Turns the shown pop-up to a pack. `type` is a PackType. A referral is a pack for that hero; `isShowTime` adds
  /// the other timed offers.
  void SetGiftBgaType(int type, std::string_view bagId, bool isReferral, std::string_view hero, bool isShowTime);
  /// Runs the action once, after the next such request.
  void RunAfterSetGiftBgaType(Action action);

 private:
  void OnLoad() override;
  void OnUnLoad() override;
  void Update() override;

  /// Can close the pop-up.
  void RefreshGiftBgaType(int type, std::string_view bagId, bool isReferral, std::string_view hero);
  void ShowPlainPack(const ShopData& pack);
  void refreshFirstTime();
  void ApplyTimeGiftBagSelection(const std::string& newShopId);
  void ReportShown() const;
  void Take();

  PackCarousel carousel;
  std::string shopID;
  bool isReferralBag = false;
  bool showTimeGiftBag = false;
  float time = 0;
  std::vector<Action> afterNextRequest;
};
