#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/data_node.h"

namespace content {

/// One line of a text in an authored file: words in a fixed order, then options, "name" or "name=1,2".
/// Whatever is missing or malformed throws a `DataError` that quotes the line.
class ScriptLine {
public:
    /// The lines of the node's text that are not blank. The node must outlive them.
    static std::vector<ScriptLine> All(const DataNode& text);
    ScriptLine(const DataNode& source, std::string_view line);

    bool HasNext() const { return next < words.size(); }
    std::string NextWord();
    float NextNumber();
    Vector3 NextVector();

    /// Fails on any other option among the words that have not been taken.
    void AllowOnly(std::initializer_list<std::string_view> names) const;
    /// What follows the "=", which is empty for a bare name.
    std::optional<std::string> Option(std::string_view name) const;
    /// Between `least` and `most` numbers; none when the option is missing.
    std::vector<float> Numbers(std::string_view name, std::size_t least, std::size_t most) const;
    float NumberOr(std::string_view name, float fallback) const;

    float ToNumber(std::string_view word) const;
    /// From "rrggbb".
    Color ToColor(std::string_view word) const;
    [[noreturn]] void Fail(std::string_view message) const;

private:
    const DataNode* source;
    std::string line;
    std::vector<std::string> words;
    std::size_t next = 0;
};

/// The stretches of `text` between separators, without the empty ones.
std::vector<std::string> Split(std::string_view text, char separator);

}  // namespace content
