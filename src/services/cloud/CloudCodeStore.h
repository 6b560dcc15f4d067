// Gift codes that are kept in the cloud, each good for one use. To redeem one: read it, check that it has something
// to give, mark it, and grant only when the mark answers "ok".
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace CloudCodeStore {

inline constexpr std::string_view kOk = "ok";
inline constexpr std::string_view kAlreadyUsed = "already_used";
inline constexpr std::string_view kNotExist = "not_exist";  ///< Also for text that cannot be a code.
inline constexpr std::string_view kError = "error";         ///< Also where there is no cloud.

/// `info` is the JSON of the code's fields when the status is "ok".
using ReadListener = std::function<void(const std::string& status, const std::string& info, const std::string& cdkey)>;
using MarkListener = std::function<void(const std::string& status)>;

/// Listeners run exactly once, in a later frame.
void ReadCDKData(std::string_view cdkey, ReadListener listener);
/// Marks the code as used by that account, if nobody has used it yet. Of any number of tries, one gets "ok".
void SaveCDKData(std::string_view cdkey, std::string_view userId, MarkListener listener = {});

}  // namespace CloudCodeStore
