// What both cloud stores need before they trust a name or an answer.
#pragma once

#include <string_view>

#include "host/CloudService.h"

/// Whether an account id or a typed code can stand as one segment of a path: not empty, not overlong, no "." or "..",
/// and without separators or control characters.
bool IsCloudName(std::string_view name);

/// Hears only the first answer to a request, and none after the platform module is gone.
CloudService::Completion FirstCloudAnswer(CloudService::Completion handler);
