// What heroes, kings and skins all do with entry strings ("Atk_20%"); EntryData.h has the grammar.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

struct RogueData;

namespace Entries {

/// Marks an entry that applies to every hero.
inline constexpr char kAllHeroes[] = "AllHero*";

/// All entries of those upgrades, in order.
std::vector<std::string> Of(const std::vector<Ptr<const RogueData>>& upgrades);
std::vector<std::string> Containing(std::vector<std::string> entries, std::string_view part);
std::vector<std::string> Merged(const std::vector<std::string>& entries);
/// What the entries of that id come to; a percentage as a fraction.
float Total(const std::vector<std::string>& entries, std::string_view id);
std::vector<std::string> ForAllHeroes(std::vector<std::string> entries);

/// The field after the id, such as "20%"; empty without one.
std::string_view ValueText(std::string_view entry);
/// The number in it, with a percentage left as it stands.
float Number(std::string_view entry);
/// The text of that entry id, with the value filled in.
std::string InWords(std::string_view id, std::string_view value);

}  // namespace Entries
