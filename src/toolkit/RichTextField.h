// A text field that is meant for markup. Plain fields read it too; the kind tells a layout's author what to expect.
#pragma once

#include "toolkit/TextField.h"

namespace ui {

class RichTextField : public TextField {};

}  // namespace ui
