// The casts between std::string and the unsigned bytes that C libraries ask for.
#pragma once

#include <string>
#include <string_view>

inline const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
inline unsigned char* WritableBytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }
