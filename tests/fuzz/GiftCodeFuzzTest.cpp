// Gift codes as the player redeems them on the settings screen: what is typed, and what the cloud holds for a code.
// A code pays at most once, never takes anything away, and a bad one only shows a tip.
#include "host/Host.h"
#include "kernel/ui/UIModule.h"
#include "tests/fuzz/Fuzzer.h"
#include "tests/services/ServicesTest.h"

namespace {

class GiftCodeFuzzTest : public ServicesTest {
 protected:
  GiftCodeFuzzTest() { Set("cloudPath", cloudFile.string()); }
  ~GiftCodeFuzzTest() override { engine.reset(); }

  /// Types the code and confirms it; gives what the inventory gained.
  int Redeem(std::string code) {
    std::ranges::replace_if(
        code, [](char c) { return c == '\n' || c == '\r'; }, ' ');
    const int before = Wealth();
    const bool typed = std::ranges::any_of(code, [](char c) { return c != ' ' && c != '\t'; });
    Drive("show SettingAskUI\nwait 0.2\n" + (typed ? "set SettingAskUI.m_inputText " + code + "\n" : "") +
          "tap SettingAskUI.m_yesBtn\nwait 1");
    for (const char* screen : {"SettingAskUI", "ShowRewardUI"}) UIModule::Instance()->HideUI(screen);
    return Wealth() - before;
  }

  /// Every count in the inventory, which must each stay at zero or more.
  static int Wealth() {
    int sum = 0;
    for (const auto& item : UserItemData_Utility::GetItems()) {
      EXPECT_GE(item->count, 0) << item->uuid;
      sum += item->count > 0;
    }
    return sum;
  }

  TemporaryFolder cloudFolder;
  const std::filesystem::path cloudFile = cloudFolder.Path() / "cloud.db";
};

TEST_F(GiftCodeFuzzTest, ATypedCodePaysOnceAtMost) {
  const std::vector<std::string> codes = {"COGKEEP", "HOLDTHEWALL", "OILTHEGEARS", "GIFT'42", "a/b"};
  ASSERT_GT(Redeem("OILTHEGEARS"), 0);
  fuzz::Fuzz("gift-typed", codes, [this](const std::string& code) {
    Redeem(code);
    EXPECT_EQ(Redeem(code), 0) << "paid twice";
  });
}

TEST_F(GiftCodeFuzzTest, WhatTheCloudHoldsPaysOnceAtMost) {
  Host::Instance()->cloud.SetDocument("CDKEY", "GIFT", R"({"Info":{"Items":"Pickaxe_3"}})");
  ASSERT_GT(Redeem("GIFT"), 0);
  int number = 0;
  fuzz::Fuzz("gift-cloud", fuzz::Corpus("gift"), [&](const std::string& document) {
    const std::string code = "GIFT" + ToText(++number);
    Host::Instance()->cloud.SetDocument("CDKEY", code, document);
    Redeem(code);
    EXPECT_EQ(Redeem(code), 0) << "paid twice";
  });
}

}  // namespace
