// Which of the main page's buttons show, and where they stand in its two columns.
#pragma once

class UI_CoverUI;
class UnlockAnnouncements;

namespace FeatureButtons {

/// A button shows once its feature is open and has been announced.
void Arrange(UI_CoverUI& cover, const UnlockAnnouncements& announcements);

}  // namespace FeatureButtons
