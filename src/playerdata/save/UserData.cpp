/*
 * Turns save text into a document and back, and gives access to the live document that the user
 * object behind DataModule holds. Incoming text is parsed, checked for essentials and then rid of
 * null records; failing either of the first two steps yields only a problem text.
 */
#include "playerdata/save/UserData.h"

#include "config/DataModule.h"
#include "engine/core/List.h"
#include "playerdata/save/UserDataHandler.h"

namespace {

/// A null in a list of records says nothing, and nobody who walks the lists expects one.
void DropNullRecords(UserData& document) {
  const auto drop = [](auto&... lists) { (std::erase(lists, nullptr), ...); };
  UserBuffHeroData& buffs = document.buffHeroData;
  drop(document.itemList, document.kvDatas, document.taskList);
  drop(buffs.heroList, buffs.endlessheroList, buffs.weekHeroList, buffs.weekEndlessHeroList, buffs.kingBuffHero);
  if (document.endlessData) drop(document.endlessData->heroList, document.endlessData->gearList);
}

/// What saves of every version have, and no repair can make up. Empty if nothing is missing.
std::string MissingEssential(const UserData& document) {
  if (document.levelProgress.unLockLevels.empty()) return "it has no unlocked stage";
  if (!HasIndex(document.heroGroup.groups, document.heroGroup.nowIndex)) return "it has no formation";
  return {};
}

}  // namespace

UserData& UserDoc() { return *Ptr<UserData>(DataModule::Instance()->GetUser()->GetData()); }

void SaveData() { DataModule::Instance()->GetUser()->SaveData(); }

UserData& EditUserDoc() {
  // Marking before the change is enough: the handler gives the store a function that composes the
  // text later from this same document, so edits made through the returned reference by then are
  // included.
  SaveData();
  return UserDoc();
}

ParsedUserData ParseUserData(std::string_view text) {
  std::string problem;
  // Has to exist before the parse, since it gathers what the parse skips.
  const json::Salvage salvage;
  std::optional<UserData> document = json::TryParse<UserData>(text, &problem);
  if (document) problem = MissingEssential(*document);
  if (!document || !problem.empty()) return {.problem = problem};

  DropNullRecords(*document);
  return {.document = std::make_shared<UserData>(std::move(*document)), .unreadable = salvage.Skipped()};
}

std::string UserDataToJson(const UserData& document) { return json::Stringify(document); }

std::string UserDataToCloudJson(const UserData& document) {
  // The removals act on this separate JSON value, so the live document keeps both records.
  json::Value copy = json::ToValue(document);
  copy.Remove("endlessData");
  copy.Remove("buffHeroData");
  return copy.Dump();
}
