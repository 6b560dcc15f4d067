/*
 * Looks up the two card rows by Type and parses their Charge_Condition text as floats.
 */
#include "config/tables/shop/VIPData.h"

#include "kernel/MyMath.h"

float VIPDataHandler::GetVipNeedCharge() const { return MyMath::FloatParse(Get("VIP")->Charge_Condition); }
float VIPDataHandler::GetSVipNeedCharge() const { return MyMath::FloatParse(Get("SVIP")->Charge_Condition); }
