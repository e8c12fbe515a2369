#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/core/lattice.h"

/// How the framework compares and reads the UTF-8 texts that peers send.
namespace Lattice::TextRules {

std::string ToLower(std::string_view text);
/// Without the white space at both ends.
std::string Trim(std::string_view text);
/// The form in which the stores compare names: without case, accents or surrounding white space.
std::string Fold(std::string_view text);
/// The length in 16-bit units, which the limits on names count.
std::size_t Utf16Length(std::string_view text);
/// Whether the text holds what a name that peers show one another must not: C0 and C1 controls (line breaks and
/// escapes among them), line and paragraph separators, or direction marks and overrides. (Bytes that are not UTF-8
/// never get this far: the reader of packets puts '?' in their place.)
bool HasControlCharacters(std::string_view text);
/// Whether this character is one of those.
bool IsControlCharacter(char32_t point);
/// Whether a name holds, beside those, a character that shows nothing or changes its neighbours' looks: Unicode's
/// default-ignorable and format characters, such as zero-width spaces and joiners, the word joiner, the byte-order
/// mark, the soft hyphen, Hangul fillers and tag characters. With one of these, a name could pass for another.
bool HasInvisibleCharacters(std::string_view name);
/// The form in which two names that look alike are one: after compatibility and case folding, without accents,
/// default-ignorable characters or surrounding white space. "Ａdmin" and "admin" have the same.
std::string LookAlikeKey(std::string_view name);
/// A decimal 32-bit integer, with an optional sign and surrounding blanks.
std::optional<std::int32_t> ParseInt(std::string_view text);
/// "true" or "false" in any case, with optional surrounding blanks.
std::optional<bool> ParseBool(std::string_view text);

}  // namespace Lattice::TextRules
