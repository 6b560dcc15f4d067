// Something of the toolkit that moves by itself. It costs nothing while it rests.
#pragma once

#include "engine/core/Object.h"

namespace ui {

class Animated {
 public:
  /// Advances all that are awake by unscaled seconds.
  static void AdvanceAll(float seconds);

 protected:
  ~Animated() = default;

  /// From the next frame on, calls Advance until that returns false or `self`, the object that this is, is gone.
  void Wake(Object& self);
  virtual bool Advance(float seconds) = 0;

 private:
  bool awake = false;
  bool wokenAgain = false;
};

}  // namespace ui
