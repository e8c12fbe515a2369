#pragma once

#include <string>
#include <string_view>

namespace Utf8 {

/// Damaged bytes become U+FFFD.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view text);

char32_t ToUpper(char32_t character);

}  // namespace Utf8
