// The lobby's shop: a page of gift packs and a page of stores. It also runs the pump that grants every purchase.
#pragma once

#include "kernel/ui/GameScreen.h"
#include "ui/screens/shop/granting/GoodsPump.h"
#include "ui/screens/shop/pages/GiftPackGroups.h"
#include "ui/screens/shop/pages/ShopBanner.h"

class UI_ShopUI;

class ShopUI : public GameScreen<UI_ShopUI> {
 public:
  static constexpr std::string_view UIName = "ShopUI";

  enum Tab { kGiftPacks, kAssetStore };

  /// Lets the store of a GoTargetUIType flash after the delay. `action` runs as soon as the shop is shown.
  void ShowSileHighLightListForOut(std::string_view toTargetUI, float delay, Action action);
  /// The share of the stores' page that lies above that height.
  float GetAllUIHeight(float extraHeight);

  /// Scrolls the gift-pack page to that pack, as soon as the shop is shown.
  void JumpToShop(std::string_view shopID) { jumpShopID = shopID; }

  /// For the tutorial: scrolls to the free pack and holds the page there. `isOver` tells when it has arrived.
  void setShowIndex();
  /// The cell of that pack on the page of packs, if it is listed.
  Ptr<ui::Widget> PackCell(std::string_view shopID) const { return packs.PackCell(shopID); }

  /// The Tab to show.
  int setIndex = kGiftPacks;
  /// The page that the next tap on the shop's tab opens; -1 for the first.
  int coverIndex = -1;
  /// Whether the packs are listed.
  bool isSetList = false;
  bool isOver = false;

 private:
  void OnLoad() override;
  void OnShow() override;
  void OnUnLoad() override;
  void Update() override;
  void UpdateHidden() override { pump.DealBuyItem(); }

  void WireTabs();
  void RefreshTabBtn();
  void RefreshEverySecond();
  void RefreshRedDots();
  void StartSileHighLightList();
  void JumpShopID(const std::string& shopID);
  void CentreOnPack(std::string_view shopID);

  GoodsPump pump;
  ShopBanner banner;
  GiftPackGroups packs;

  float time = 0;
  std::string toTargetUI;
  float slideDelay = 0;
  Action action;
  std::string jumpShopID;
};
