/*
 * Takes authored text apart into lines and words, and turns the words into numbers, vectors and
 * colours. `All` makes one object for each line with words in it; its user takes the words of
 * fixed place from the front, then looks up options among those left. That order matters, because
 * the lookups start at the first word not yet taken. Faults end in `Fail`, which reports through
 * the source node.
 */
#include "content/maps/kit/script_line.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace content {

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> stretches;
    while (!text.empty()) {
        const auto end = std::min(text.find(separator), text.size());
        // Separators in a row leave an empty stretch, which is skipped: "a,,b" gives "a" and "b".
        if (end > 0) stretches.emplace_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return stretches;
}

std::vector<ScriptLine> ScriptLine::All(const DataNode& text) {
    std::vector<ScriptLine> lines;
    for (const auto& line : Split(text.Text(), '\n')) {
        if (ScriptLine parsed(text, line); parsed.HasNext()) lines.push_back(std::move(parsed));
    }
    return lines;
}

ScriptLine::ScriptLine(const DataNode& source, std::string_view line)
    : source(&source), line(line), words(Split(line, ' ')) {}

std::string ScriptLine::NextWord() {
    if (!HasNext()) Fail("the line ends too soon");
    return words[next++];
}

float ScriptLine::NextNumber() { return ToNumber(NextWord()); }

Vector3 ScriptLine::NextVector() {
    Vector3 vector;
    for (int axis = 0; axis < 3; ++axis) vector[axis] = NextNumber();
    return vector;
}

void ScriptLine::AllowOnly(std::initializer_list<std::string_view> names) const {
    for (std::size_t i = next; i < words.size(); ++i) {
        const auto name = words[i].substr(0, words[i].find('='));
        if (std::ranges::find(names, name) == names.end()) Fail(fmt::format("unknown option \"{}\"", name));
    }
}

std::optional<std::string> ScriptLine::Option(std::string_view name) const {
    for (std::size_t i = next; i < words.size(); ++i) {
        const auto& word = words[i];
        if (word == name) return "";
        // An equal word has already returned, so this one is longer than the name and the index is
        // in range. For "glow", the word "glows=1" is passed over because an "s" stands where the
        // "=" should be.
        if (word.starts_with(name) && word[name.size()] == '=') return word.substr(name.size() + 1);
    }
    return std::nullopt;
}

std::vector<float> ScriptLine::Numbers(std::string_view name, std::size_t least, std::size_t most) const {
    const auto value = Option(name);
    if (!value) return {};
    std::vector<float> numbers;
    for (const auto& word : Split(*value, ',')) numbers.push_back(ToNumber(word));
    // A bare name gives no numbers, so it fails when `least` is above 0, while a missing option
    // has already returned.
    if (numbers.size() < least || numbers.size() > most) Fail(fmt::format("wrong count of numbers for \"{}\"", name));
    return numbers;
}

float ScriptLine::NumberOr(std::string_view name, float fallback) const {
    const auto numbers = Numbers(name, 1, 1);
    return numbers.empty() ? fallback : numbers.front();
}

float ScriptLine::ToNumber(std::string_view word) const {
    float number = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    // Parsing alone would take the 3 of "3m", and would accept "inf" and "nan", so the end and the
    // value are checked as well.
    if (error != std::errc() || end != word.end() || !std::isfinite(number)) {
        Fail(fmt::format("\"{}\" is not a number", word));
    }
    return number;
}

Color ScriptLine::ToColor(std::string_view word) const {
    constexpr std::size_t kDigits = 6;
    std::uint32_t rgb = 0;
    // Six hex digits always fit in 32 bits, so checking where the parser stopped is enough.
    if (word.size() != kDigits || std::from_chars(word.begin(), word.end(), rgb, 16).ptr != word.end()) {
        Fail(fmt::format("\"{}\" is not a colour", word));
    }
    return Color::Hex(rgb);
}

void ScriptLine::Fail(std::string_view message) const { source->Fail(fmt::format("{} in \"{}\"", message, line)); }

}  // namespace content
