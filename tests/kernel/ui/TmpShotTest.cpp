/*
 * Puts loading, dialog, tip and wait overlays on screen at several engine sizes and saves a
 * picture of each stage; it asserts nothing.
 */
#include "tests/support/GameTest.h"
#include "kernel/ui/UI_Utility.h"
TEST_F(GameTest, TmpShots) {
  UI_Utility::ShowLoading(37); Step(); Drive("shot /tmp/kernel-s1.png");
  UI_Utility::ShowSureDialog("An unfinished battle was found. Do you want to go on with it?", {}); UI_Utility::ShowTip("Not enough gems"); Wait(0.5); Drive("shot /tmp/kernel-s2.png");
  // A 3:4 screen here, then a much taller 3:7 one.
  StartEngine(960,1280); Launch(); UI_Utility::ShowLoading(3); UI_Utility::ShowCheckDialog("资源加载失败请检查网络后重试."); Wait(0.5); Drive("shot /tmp/kernel-s3.png");
  StartEngine(720,1680); Launch(); UI_Utility::ShowLoading(100); UI_Utility::ShowShortWait("Please wait", 3); Wait(0.5); Drive("shot /tmp/kernel-s4.png");
}
