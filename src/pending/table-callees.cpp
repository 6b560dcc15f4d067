// The kernel and the save, as far as the config tables call them.
#include "config/ConfigModule.h"
#include "engine/assets/Assets.h"
#include "kernel/Debuger.h"
#include "kernel/MyMath.h"
#include "kernel/MyTime.h"
#include "kernel/ResPath.h"
#include "kernel/WeightRandom.h"
#include "kernel/resources/ResModule.h"
#include "pending/Pending.h"
#include "playerdata/inventory/UserItemData_Utility.h"
#include "playerdata/offers/UserGiftBagData_Utility.h"
#include "playerdata/perks/UserVipData_Utility.h"
#include "playerdata/save/KeyValues.h"
#include "playerdata/save/UserData.h"

PENDING std::string Assets::ReadText(std::string_view) { return NotBuiltYet<std::string>(); }
PENDING void Debuger::Warn(std::string_view) { NotBuiltYet(); }
PENDING int DrawWeight(int) { return NotBuiltYet<int>(); }
PENDING int DrawWeightFromGameCore(int) { return NotBuiltYet<int>(); }
PENDING void ModuleBase::InitOver() { NotBuiltYet(); }
PENDING void ConfigModule::Init() { NotBuiltYet(); }
PENDING double MyMath::DoubleParse(std::string_view) { return NotBuiltYet<double>(); }
PENDING float MyMath::FloatParse(std::string_view) { return NotBuiltYet<float>(); }
PENDING int64_t MyTime::SystemTime() { return NotBuiltYet<int64_t>(); }
PENDING std::string ResModule::GetJsonText(std::string_view) const { return NotBuiltYet<std::string>(); }
PENDING std::string ResPath::GetJsonPath(std::string_view) { return NotBuiltYet<std::string>(); }

PENDING KVRecord GetUserKVData(std::string_view) { return NotBuiltYet<KVRecord>(); }
PENDING void SaveData() { NotBuiltYet(); }
PENDING int64_t UserGiftBagData_Utility::GetFirstRechargeL() { return NotBuiltYet<int64_t>(); }
PENDING int UserGiftBagData_Utility::GetFirstRechargeV() { return NotBuiltYet<int>(); }
PENDING int UserGiftBagData_Utility::GetRemainingPurchaseCount(std::string_view) { return NotBuiltYet<int>(); }
PENDING bool UserVipData_Utility::IsSVipActive() { return NotBuiltYet<bool>(); }
PENDING bool UserVipData_Utility::IsVipActive() { return NotBuiltYet<bool>(); }

namespace UserItemData_Utility {
PENDING ItemPtr GetItem(std::string_view) { return NotBuiltYet<ItemPtr>(); }
PENDING int GetItemCount(std::string_view) { return NotBuiltYet<int>(); }
PENDING ItemList GetItemsByKeyList(const std::vector<std::string>&, bool) { return NotBuiltYet<ItemList>(); }
PENDING ItemList GetItemsByType(std::string_view) { return NotBuiltYet<ItemList>(); }
PENDING bool GetNewStickerID(std::string_view) { return NotBuiltYet<bool>(); }
}  // namespace UserItemData_Utility
