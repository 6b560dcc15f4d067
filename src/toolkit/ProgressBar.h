// Shows a value out of a maximum: its child "bar" is filled or stretched, its child "title" reads "value/maximum".
#pragma once

#include "toolkit/Component.h"

namespace ui {

class ProgressBar : public Component {
 public:
  double Value() const { return value; }
  void SetValue(double newValue);
  double Max() const { return max; }
  void SetMax(double newMax);

 protected:
  void OnBuilt() override;
  void OnResized(Vec2 growth) override;

 private:
  void Refresh();

  double value = 0;
  double max = 100;
  float barInset = 0;  // How much narrower than the whole a full bar is.
};

}  // namespace ui
