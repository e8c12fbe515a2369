/*
 * Converts between UTF-8 and single code points by way of utf8proc, one character at a time.
 * Neither direction reports an error.
 */
#include "engine/platform/utf8.h"

#include <utf8proc.h>

namespace Utf8 {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

}  // namespace

std::u32string Decode(std::string_view text) {
    std::u32string decoded;
    while (!text.empty()) {
        utf8proc_int32_t character = 0;
        const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                             static_cast<utf8proc_ssize_t>(text.size()), &character);
        decoded += length > 0 ? static_cast<char32_t>(character) : kReplacement;
        // A damaged byte is skipped alone, so decoding resumes at the next one: "A", 0xFF, "B"
        // gives three characters, with U+FFFD in the middle.
        text.remove_prefix(length > 0 ? length : 1);
    }
    return decoded;
}

std::string Encode(std::u32string_view text) {
    std::string encoded;
    for (const char32_t character : text) {
        utf8proc_uint8_t bytes[4];
        // Four bytes hold the longest encoding; a value above U+10FFFF yields length 0 and adds
        // nothing.
        encoded.append(bytes, bytes + utf8proc_encode_char(static_cast<utf8proc_int32_t>(character), bytes));
    }
    return encoded;
}

char32_t ToUpper(char32_t character) { return utf8proc_toupper(static_cast<utf8proc_int32_t>(character)); }

}  // namespace Utf8
