// The three pages of the draw screen. They outlive its view, and are wired to each new one.
#pragma once

#include "ui/screens/heroes/draws/VideoDraw.h"

class DivinationUI;
class UI_LotteryFunGearCardBar;

class DivinationSonKing {
 public:
  explicit DivinationSonKing(DivinationUI& ui) : ui(ui) {}
  void Load();
  void RefreshRenderer();

 private:
  void lotteryClick(int count);

  DivinationUI& ui;
};

class DivinationSonHero {
 public:
  explicit DivinationSonHero(DivinationUI& ui);
  void Load();
  void RefreshRenderer();

  VideoChests chests;

 private:
  void LotteryFun(int count, int price);

  DivinationUI& ui;
  /// The video offer has been reported since the screen opened.
  bool isAdShown = false;
};

class DivinationSonFunGear {
 public:
  explicit DivinationSonFunGear(DivinationUI& ui);
  void Load();
  void RefreshRenderer();

  VideoChests chests;

 private:
  void Lottery(int lotteryType, int trackCount);
  void UpdateLotteryLevelDisplay();
  static void ShowDial(UI_LotteryFunGearCardBar& gauge, float share, bool isFull);

  DivinationUI& ui;
  /// The video offer has been reported since the screen opened.
  bool isAdShown = false;
};
