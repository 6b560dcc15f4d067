// The result codes that the server's answers carry in `code`.
#pragma once

namespace NetCode {

inline constexpr int Success = 0;
inline constexpr int Failed = 1;  ///< There is nothing to claim.
inline constexpr int CoinNotenough = 2;
inline constexpr int Notenough = 3;  ///< Too few gems, copies or energy.
inline constexpr int IsLock = 4;

}  // namespace NetCode
