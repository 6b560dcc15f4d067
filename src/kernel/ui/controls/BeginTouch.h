// The touch search that the hold button and the joystick share.
#pragma once

namespace ui {
class Widget;
}

/// The index of the first beginning or moving touch that lies on the control; -1 if there is none.
int FindBeginTouch(const ui::Widget& control);
