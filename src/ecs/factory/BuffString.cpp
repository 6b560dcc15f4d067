/*
 * Turns text holding buff entries separated by "|" into BuffBase objects. Each entry is cut at the
 * dash that FindChance picks: comma-separated fields stand before it, the trigger chance after it.
 * An entry with too few fields is logged and left out, and the rest are still parsed.
 */
#include "ecs/factory/BuffString.h"

#include "battle/combat/BuffBase.h"
#include "engine/core/Console.h"
#include "engine/core/Text.h"
#include "kernel/MyMath.h"

namespace {

// Field positions: kF1 is 3, kF8 is 10 and kF9 is 11.
enum BuffField : std::size_t { kName, kIsOnly, kKeepTime, kF1, kF8 = kF1 + 7, kF9 };

/// The position of the "-" that starts the chance, or npos.
std::size_t FindChance(std::string_view entry) {
  const std::size_t dash = entry.find('-');
  if (dash == entry.npos) return dash;
  const std::string_view before = entry.substr(0, dash);
  const std::string_view rest = entry.substr(dash);
  // A dash right after the second comma may be the sign of a keep time of -1. In "a,1,-1,5-30" the
  // chance starts at the second dash; in "a,1,4-30" it starts at the first.
  const bool startsKeepTime = before.ends_with(',') && std::ranges::count(before, ',') == kKeepTime;
  const bool isMinusOne = rest == "-1" || rest.starts_with("-1,") || rest.starts_with("-1-");
  return startsKeepTime && isMinusOne ? entry.find('-', dash + 1) : dash;
}

std::shared_ptr<BuffBase> ParseBuffEntry(std::string_view entry) {
  const std::size_t chance = FindChance(entry);
  // Without a chance, `chance` is npos and substr takes the whole entry.
  const std::vector<std::string> fields = Split(entry.substr(0, chance), ',');
  if (fields.size() <= kKeepTime) {
    Console::Warning("The buff entry \"{}\" has no keep time", entry);
    return nullptr;
  }

  auto buff = std::make_shared<BuffBase>();
  buff->buffName = fields[kName];
  buff->isOnlyBuff = MyMath::FloatParse(fields[kIsOnly]) == 1;
  buff->buffKeepTime = MyMath::FloatParse(fields[kKeepTime]);
  float* const numbers[] = {&buff->f1, &buff->f2, &buff->f3, &buff->f4, &buff->f5, &buff->f6, &buff->f7};
  // Numbers missing at the end leave the defaults of BuffBase in place.
  for (std::size_t i = kF1; i < kF8 && i < fields.size(); ++i) *numbers[i - kF1] = MyMath::FloatParse(fields[i]);
  if (fields.size() > kF8) buff->f8 = fields[kF8];
  if (fields.size() > kF9) buff->f9 = fields[kF9];
  // Only the text up to a further dash counts, so "30-5" gives 30.
  if (chance != entry.npos)
    buff->bulletTriggerChance = MyMath::FloatParse(Split(entry.substr(chance + 1), '-').front());
  return buff;
}

}  // namespace

std::vector<std::shared_ptr<BuffBase>> BuffString::Parse(std::string_view buffinfo) {
  std::vector<std::shared_ptr<BuffBase>> buffs;
  for (const std::string& entry : SplitNonEmpty(buffinfo, '|')) {
    if (auto buff = ParseBuffEntry(entry)) buffs.push_back(std::move(buff));
  }
  return buffs;
}
