/*
 * Feeds damaged or incomplete exports to the save import and checks that the running save stays as
 * it was.
 */
#include "engine/net/Encoding.h"
#include "playerdata/save/UserData.h"
#include "tests/support/GameTest.h"
#include "ui/screens/profile/debug/GMSaves.h"

using SaveTransferTest = GameTest;

TEST_F(SaveTransferTest, WhatIsNoWholeSaveChangesNothing) {
  const std::string before = UserDataToJson(UserDoc());
  const std::string exported = GMSaves::Export();
  // Trailing spaces keep the JSON valid, so only its size of over 17 MiB can have it refused.
  const std::string bloated = before + std::string(17 << 20, ' ');
  // Changes the save after the export, so that an import that wrongly succeeded would show.
  Drive("grant Gem_7");
  const std::string now = UserDataToJson(UserDoc());
  // The cut falls on a multiple of four characters, which keeps the Base64 valid and leaves the
  // compressed data inside cut short.
  for (const std::string& text : {std::string("?!"), exported.substr(0, exported.size() / 8 * 4), Base64Encode(before),
                                  Base64Encode(Gzip("{}")), Base64Encode(Gzip(bloated))}) {
    GMSaves::Import(text);
    EXPECT_EQ(UserDataToJson(UserDoc()), now);
  }
}
