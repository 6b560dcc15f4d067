// Discs on the ground plane, packed so that one can be tested against several at once.
//
// The outcome of a battle depends on the order in which pairs are handled, and each pair may move things. So there is
// no spatial index: the discs are scanned in order, and the scan is made cheap.
#pragma once

#include <vector>

struct Disc {
  float x = 0, z = 0, radius = 0;
};

class PackedDiscs {
 public:
  /// Makes room for so many discs, which overlap nothing until they are set.
  void Reset(int count);
  void Set(int index, Disc disc);

  /// The first disc from `from` on that may overlap this one, or the count. It errs towards yes.
  int NextOverlap(Disc disc, int from) const;

 private:
  int size = 0;
  std::vector<float> xs, zs, radii;
};
