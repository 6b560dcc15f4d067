#pragma once

#include "config/tables/TableHandler.h"

/// One step of a reward track with a free lane and two paid ones.
struct FundStep {
  std::string ID;                               ///< name_threshold; in the holiday passes the bare threshold.
  std::string FundBonus, VipBonus2, VipBonus3;  ///< The reward key of each lane.

  JSON_FIELDS(ID, FundBonus, VipBonus2, VipBonus3)
};

/// A step of the level fund.
struct FundData : FundStep {
  /// What players marked as new get instead.
  std::string GemFundBonus, GemVipBonus2, GemVipBonus3;

  JSON_FIELDS(ID, FundBonus, VipBonus2, VipBonus3, GemFundBonus, GemVipBonus2, GemVipBonus3)
};

using AdventureFundData = FundStep;
using EndlessFundData = FundStep;
using Holiday1FundData = FundStep;
using Holiday2FundData = FundStep;

class FundDataHandler : public TableHandler<FundData> {
 public:
  FundDataHandler() : TableHandler("FundData") {}
  static FundDataHandler& Instance();
};

class AdventureFundDataHandler : public TableHandler<AdventureFundData> {
 public:
  AdventureFundDataHandler() : TableHandler("AdventureFundData") {}
  static AdventureFundDataHandler& Instance();
};

class EndlessFundDataHandler : public TableHandler<EndlessFundData> {
 public:
  EndlessFundDataHandler() : TableHandler("EndlessFundData") {}
  static EndlessFundDataHandler& Instance();
};

class Holiday1FundDataHandler : public TableHandler<Holiday1FundData> {
 public:
  Holiday1FundDataHandler() : TableHandler("Holiday1FundData") {}
  static Holiday1FundDataHandler& Instance();
};

class Holiday2FundDataHandler : public TableHandler<Holiday2FundData> {
 public:
  Holiday2FundDataHandler() : TableHandler("Holiday2FundData") {}
  static Holiday2FundDataHandler& Instance();
};
