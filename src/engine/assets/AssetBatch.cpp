#include "engine/assets/AssetBatch.h"

bool AssetBatch::Step() {
  // A count and not a time, so that a run on the virtual clock takes the same frames on every machine.
  constexpr int kLoadsPerFrame = 128;
  int loadsLeft = kLoadsPerFrame;
  while (!IsDone()) {
    const std::string& address = addresses[loaded.size()];
    if (!Assets::IsLoaded(address) && loadsLeft-- == 0) break;
    loaded.push_back(Assets::Load(address));
  }
  return IsDone();
}

float AssetBatch::Progress() const { return IsDone() ? 1 : static_cast<float>(loaded.size()) / addresses.size(); }

std::vector<std::string> AssetBatch::Missing() const {
  std::vector<std::string> missing;
  for (size_t i = 0; i < loaded.size(); ++i) {
    if (!loaded[i]) missing.push_back(addresses[i]);
  }
  return missing;
}
