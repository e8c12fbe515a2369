#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/platform/files.h"

/// A fault in an authored file. Its text begins with "file:line: ".
struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A value, list or table of an authored TOML file. Asking for what it is not throws a `DataError`.
class DataNode {
public:
    enum class Kind { Table, List, Text, Integer, Number, Flag };

    static DataNode Load(const Files::Path& file);
    static DataNode Parse(std::string_view text, std::string fileName);

    Kind GetKind() const { return kind; }
    /// Its key in its table; empty for an item of a list.
    const std::string& Key() const { return key; }
    int Line() const { return line; }
    [[noreturn]] void Fail(std::string_view message) const;

    const std::string& Text() const;
    int Int() const;
    int Int(int lowest, int highest) const;
    /// Whole numbers count too.
    float Number() const;
    bool Flag() const;
    /// The index of this text among `choices`.
    int Choice(std::initializer_list<std::string_view> choices) const;
    Vector2 Vec2() const;
    Vector3 Vec3() const;

    /// The items of a list, or the entries of a table in the file's order.
    const std::vector<DataNode>& Items() const;
    /// The entry of a table, which must be there.
    const DataNode& operator[](std::string_view name) const;
    /// The entry of a table, or null.
    const DataNode* Find(std::string_view name) const;
    /// The items of the entry; none when it is missing.
    const std::vector<DataNode>& ItemsOf(std::string_view name) const;
    /// Fails on any other key, so that a typing error is not passed over.
    void AllowOnly(std::initializer_list<std::string_view> names) const;

    // The entry of a table, or the fallback when it is missing.
    std::string TextOr(std::string_view name, std::string_view fallback) const;
    int IntOr(std::string_view name, int fallback) const;
    float NumberOr(std::string_view name, float fallback) const;
    bool FlagOr(std::string_view name, bool fallback) const;

    /// Takes over `overrides` key by key. A key that this table lacks, or a value of another kind, fails.
    void Override(const DataNode& overrides);

private:
    friend struct TomlReader;
    void Expect(Kind expected) const;

    Kind kind = Kind::Table;
    std::string key;
    std::shared_ptr<const std::string> file;
    int line = 1;
    std::string text;
    double number = 0;
    std::vector<DataNode> items;
};
