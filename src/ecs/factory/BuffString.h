// The text form of a bullet's on-hit buffs. Entries are joined by "|", and each reads
//
//     name,isOnly,keepTime[,F1 ... ,F7[,F8[,F9]]][-chance]        "Burning,1,4,15-0.3"
//
// A "-" starts the chance, except in a keepTime of -1. So no other field can be negative.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

class BuffBase;

namespace BuffString {

/// Empty entries are skipped; so are, with a warning, those that stop before their keepTime.
std::vector<std::shared_ptr<BuffBase>> Parse(std::string_view buffinfo);

}  // namespace BuffString
