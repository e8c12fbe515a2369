/*
 * Trims, compares, measures and parses UTF-8 texts by their code points, with utf8proc supplying
 * the character data. Fold and LookAlikeKey share one path, Mapped, and differ only in its
 * options. The test for invisible characters includes the one for control characters, so a text
 * that passes the first passes the second. The parsers trim first and give nullopt unless the
 * whole rest matches.
 */
#include "framework/core/text_rules.h"

#include <utf8proc.h>

#include <algorithm>
#include <charconv>
#include <memory>

#include "engine/platform/utf8.h"
#include "framework/core/serialization/endian_binary_writer.h"

namespace Lattice::TextRules {
namespace {

using Utf8::Decode;
using Utf8::Encode;

// The last code point that takes one UTF-16 unit; those above it take a surrogate pair.
constexpr char32_t kLastSingleUnit = 0xFFFF;

bool IsWhiteSpace(utf8proc_int32_t point) {
    const auto category = utf8proc_category(point);
    // Tab to carriage return are controls by category, so they need a test of their own. The range
    // of categories covers space, line and paragraph separators, which utf8proc numbers one after
    // another.
    return (point >= '\t' && point <= '\r') || (category >= UTF8PROC_CATEGORY_ZS && category <= UTF8PROC_CATEGORY_ZP);
}

}  // namespace

std::string Trim(std::string_view text) {
    const auto points = Decode(text);
    std::u32string_view rest(points);
    while (!rest.empty() && IsWhiteSpace(rest.front())) rest.remove_prefix(1);
    while (!rest.empty() && IsWhiteSpace(rest.back())) rest.remove_suffix(1);
    return Encode(rest);
}

std::string ToLower(std::string_view text) {
    auto points = Decode(text);
    std::ranges::transform(points, points.begin(), utf8proc_tolower);
    return Encode(points);
}

namespace {

/// The trimmed text mapped with those options, or lower-cased where it does not map.
std::string Mapped(std::string_view text, utf8proc_option_t options) {
    const auto trimmed = Trim(text);
    utf8proc_uint8_t* mapped = nullptr;
    const auto length = utf8proc_map(BytesOf(trimmed).data(), std::ssize(trimmed), &mapped, options);
    // The library allocates the result with malloc, so it is released with free, even if building
    // the string throws. After a failure the pointer is null, which free accepts.
    const std::unique_ptr<utf8proc_uint8_t, void (*)(void*)> owned(mapped, std::free);
    return length < 0 ? ToLower(trimmed) : std::string(mapped, mapped + length);
}

// Marks can be stripped only once letters are decomposed: "É" becomes "e" and an accent, and the
// accent is dropped.
constexpr auto kFolded = UTF8PROC_STABLE | UTF8PROC_DECOMPOSE | UTF8PROC_CASEFOLD | UTF8PROC_STRIPMARK;

}  // namespace

std::string Fold(std::string_view text) { return Mapped(text, static_cast<utf8proc_option_t>(kFolded)); }

std::string LookAlikeKey(std::string_view name) {
    return Mapped(name, static_cast<utf8proc_option_t>(kFolded | UTF8PROC_COMPAT | UTF8PROC_IGNORE));
}

std::size_t Utf16Length(std::string_view text) {
    const auto points = Decode(text);
    // Counts each point once and those above kLastSingleUnit once more: "a" followed by U+1F600 is
    // 2 points and 3 units.
    return points.size() +
           static_cast<std::size_t>(std::ranges::count_if(points, [](auto point) { return point > kLastSingleUnit; }));
}

bool IsControlCharacter(char32_t point) {
    // The marks and overrides that turn the direction of the text around them, as U+202E does.
    const bool turns = point == 0x061C || point == 0x200E || point == 0x200F || (point >= 0x202A && point <= 0x202E) ||
                       (point >= 0x2066 && point <= 0x2069);
    const auto category = utf8proc_category(static_cast<utf8proc_int32_t>(point));
    return turns || category == UTF8PROC_CATEGORY_CC || category == UTF8PROC_CATEGORY_ZL ||
           category == UTF8PROC_CATEGORY_ZP;
}

bool HasControlCharacters(std::string_view text) { return std::ranges::any_of(Decode(text), IsControlCharacter); }

bool HasInvisibleCharacters(std::string_view name) {
    return HasControlCharacters(name) || std::ranges::any_of(Decode(name), [](auto point) {
               // Neither test covers the other: U+3164 is ignorable but a letter by category,
               // while U+0600 is a format character but not ignorable.
               return utf8proc_category(point) == UTF8PROC_CATEGORY_CF || utf8proc_get_property(point)->ignorable;
           });
}

std::optional<std::int32_t> ParseInt(std::string_view text) {
    auto digits = Trim(text);
    // from_chars takes a minus but no plus, so one plus is dropped. "+-5" keeps its plus and
    // fails, as it would otherwise read as -5.
    if (digits.starts_with('+') && !digits.starts_with("+-")) digits.erase(0, 1);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // An overflow or a text without digits sets the error; trailing characters show in `end`, as
    // "12a" stops at the "a".
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

std::optional<bool> ParseBool(std::string_view text) {
    const auto word = ToLower(Trim(text));
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

}  // namespace Lattice::TextRules
