// The one source file that knows the TOML library.

#include <fmt/format.h>
#include <toml++/toml.h>

#include <algorithm>

#include "engine/platform/data_node.h"

// Turns the library's tree into `DataNode`s by recursion, each with its key, file and line for
// later error messages. The nodes share one string for the file's name.
struct TomlReader {
    std::shared_ptr<const std::string> file;

    DataNode Convert(const toml::node& source, std::string_view key) const {
        using Kind = DataNode::Kind;
        DataNode node;
        node.key = key;
        node.file = file;
        node.line = std::max(1, static_cast<int>(source.source().begin.line));
        if (const auto* table = source.as_table()) {
            // The kind is not set for a table, which relies on the one that a new node has.
            for (const auto& [name, value] : InFileOrder(*table)) node.items.push_back(Convert(*value, name));
        } else if (const auto* list = source.as_array()) {
            node.kind = Kind::List;
            for (const auto& item : *list) node.items.push_back(Convert(item, ""));
        } else if (const auto* text = source.as_string()) {
            node.kind = Kind::Text;
            node.text = text->get();
        } else if (const auto* integer = source.as_integer()) {
            node.kind = Kind::Integer;
            // Integers are kept as doubles, which hold them exactly up to 2 to the power of 53.
            node.number = static_cast<double>(integer->get());
        } else if (const auto* number = source.as_floating_point()) {
            node.kind = Kind::Number;
            node.number = number->get();
        } else if (const auto* flag = source.as_boolean()) {
            node.kind = Kind::Flag;
            // True becomes 1 and false 0.
            node.number = flag->get();
        } else {
            node.Fail("dates and times have no use here");
        }
        return node;
    }

    static std::vector<std::pair<std::string_view, const toml::node*>> InFileOrder(const toml::table& table) {
        std::vector<std::pair<std::string_view, const toml::node*>> entries;
        for (const auto& [name, value] : table) entries.emplace_back(name.str(), &value);
        std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
            return a.second->source().begin < b.second->source().begin;
        });
        return entries;
    }
};

DataNode DataNode::Parse(std::string_view text, std::string fileName) {
    const TomlReader reader{std::make_shared<const std::string>(std::move(fileName))};
    try {
        // The parsed table is a temporary that lives until `Convert` has returned, so the names
        // and pointers taken from it hold that long.
        return reader.Convert(toml::parse(text), "");
    } catch (const toml::parse_error& error) {
        // The name comes from the reader, since the library was given only the text.
        throw DataError(fmt::format("{}:{}: {}", *reader.file, error.source().begin.line, error.description()));
    }
}
