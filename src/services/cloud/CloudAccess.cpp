/*
 * Keeps unfit names out of cloud paths and lets a request be answered only once.
 */
#include "services/cloud/CloudAccess.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Event.h"
#include "services/platform/PlatformModule.h"

bool IsCloudName(std::string_view name) {
  constexpr size_t kMaxNameBytes = 256;
  // The parameter is unsigned because iscntrl is undefined for negative values, which bytes of
  // UTF-8 text can have as plain char.
  const auto isForbidden = [](unsigned char c) { return c == '/' || c == '\\' || std::iscntrl(c); };
  return !name.empty() && name.size() <= kMaxNameBytes && name != "." && name != ".." &&
         std::ranges::none_of(name, isForbidden);
}

CloudService::Completion FirstCloudAnswer(CloudService::Completion handler) {
  const auto unanswered = std::make_shared<CloudService::Completion>(std::move(handler));
  // Copies of the returned function share one handler. It is taken out before it runs, so even an
  // answer arriving during the call finds nothing.
  return Owned(PlatformModule::Instance(),
               [unanswered](const CloudResult& result) { CallIfSet(std::exchange(*unanswered, nullptr), result); });
}
