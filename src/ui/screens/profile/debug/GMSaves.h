// The developers' panel: snapshots of the save on this device, and the save as one line of text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace GMSaves {

/// Their names, oldest first.
std::vector<std::string> Snapshots();
void TakeSnapshot();
/// JSON, packed with gzip, in Base64.
std::string Export();

// These replace the save and restart the game. What is no whole save changes nothing.
void LoadSnapshot(std::string_view name);
void Import(std::string_view text);

/// Empties the stored save and the play-test log. The live save stays until it is written again.
void Clear();

}  // namespace GMSaves
