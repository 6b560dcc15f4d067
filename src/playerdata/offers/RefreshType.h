// The period after which a purchase limit starts afresh. Saved as its number.
#pragma once

enum class RefreshType { none = 0, daily = 1, weekly = 2, monthly = 3 };
