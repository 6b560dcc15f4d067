// The piggy bank saves a share of every gem spent. Feeding it cabbage unlocks higher caps on what an opening pays.
#pragma once

namespace UserPiggyBank_Utility {

/// Saves the bank's share of `count` spent gems.
void SetAddDiamond(int count);
int GetAddDiamond();

/// Whether the pig can take another feed. Ask before spending the cabbage.
bool CanFeed();
/// Counts one feed; false, and nothing changes, when the pig is full.
bool SetFeedNumber();
int GetFeedNumber();
/// By how much the latest feed raised the cap.
int GetFeedUpVluae();
/// Whether the feeds are still within the rule's list.
bool FeedUpperLimit();
/// Whether the feeds have unlocked the cap `value`.
bool JudgeUnLock(int value);

/// What an opening would pay now.
int GetGearsMaxDiamond();
/// Whether the savings reach the first cap.
bool UnLockADBtn();
/// Opens the bank: grants the pay-out and counts the opening.
void SetResetPiggyBankData();
void SetAddGetPiggyBankNumber();
/// Whether the bank is still unopened.
bool GetResetPiggyBankData();
/// Gives the player an empty bank in place of an opened one.
void ResetPiggyBankData();
void ResetPiggyBank();
void SetResetPiggyBankDataNull();
/// Whether any openings are left.
bool GetPiggyBankOpenType();

}  // namespace UserPiggyBank_Utility
