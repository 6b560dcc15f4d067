/*
 * Turns value and maximum into a share from 0 to 1 and applies it to the optional children when
 * either number or the size changes.
 */
#include "toolkit/ProgressBar.h"

#include "engine/core/Text.h"
#include "toolkit/Image.h"

namespace ui {

void ProgressBar::SetValue(double newValue) {
  if (std::exchange(value, newValue) != newValue) Refresh();
}

void ProgressBar::SetMax(double newMax) {
  if (std::exchange(max, newMax) != newMax) Refresh();
}

void ProgressBar::OnBuilt() {
  // The bar counts as full when built: at 190 in a width of 200 the inset is 10, and a share of a
  // half makes it 95 wide.
  if (const Ptr<Widget> bar = FindChild("bar")) barInset = Width() - bar->Width();
  Refresh();
}

void ProgressBar::OnResized(Vec2 growth) {
  Component::OnResized(growth);
  Refresh();
}

void ProgressBar::Refresh() {
  if (const Ptr<Widget> title = FindChild("title")) title->SetText(ToText(value) + "/" + ToText(max));
  const Ptr<Widget> bar = FindChild("bar");
  if (!bar) return;
  const float share = max > 0 ? Clamp01(static_cast<float>(value / max)) : 0;
  const Ptr<Image> image = As<Image>(bar);
  if (image && image->options.fill.method != Fill::Method::None) return image->SetFillAmount(share);
  bar->SetWidth((Width() - barInset) * share);
}

}  // namespace ui
