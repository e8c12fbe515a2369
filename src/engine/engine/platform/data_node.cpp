/*
 * Gives typed, checked access to a tree of values read from a file. Each reader first checks the
 * node's kind, and faults end in Fail, which throws with the place of the node concerned. Tables
 * and lists both keep their children in the same vector, and lookup by key is a linear search
 * through it. Override lays a second tree over the first while holding to the first one's keys and
 * kinds.
 */
#include "engine/platform/data_node.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

DataNode DataNode::Load(const Files::Path& path) {
    const auto content = Files::Read(path);
    if (!content) throw DataError(fmt::format("{}: the file cannot be read", path.string()));
    return Parse(*content, path.string());
}

void DataNode::Fail(std::string_view message) const {
    throw DataError(fmt::format("{}:{}: {}{}{}", file ? *file : "", line, key, key.empty() ? "" : ": ", message));
}

void DataNode::Expect(Kind expected) const {
    // Indexed by Kind, so the order must be that of the enum.
    constexpr const char* kNames[] = {"a table", "a list", "a text", "a whole number", "a number", "true or false"};
    // A whole number passes where a number is wanted, but not the other way round.
    if (kind == expected || (expected == Kind::Number && kind == Kind::Integer)) return;
    Fail(fmt::format("expected {}", kNames[static_cast<int>(expected)]));
}

const std::string& DataNode::Text() const {
    Expect(Kind::Text);
    return text;
}

int DataNode::Int() const { return Int(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()); }

int DataNode::Int(int lowest, int highest) const {
    Expect(Kind::Integer);
    // The range is checked on the double, which holds every int exactly, so the cast below cannot
    // overflow.
    if (number < lowest || number > highest) Fail(fmt::format("expected {} to {}", lowest, highest));
    return static_cast<int>(number);
}

float DataNode::Number() const {
    Expect(Kind::Number);
    // Put as a negation so that NaN, for which every comparison is false, fails too. A value such
    // as 1e300 is stopped before the cast to float.
    if (!(std::abs(number) <= std::numeric_limits<float>::max())) Fail("expected a finite number");
    return static_cast<float>(number);
}

bool DataNode::Flag() const {
    Expect(Kind::Flag);
    return number != 0;
}

int DataNode::Choice(std::initializer_list<std::string_view> choices) const {
    const auto found = std::ranges::find(choices, Text());
    if (found == choices.end()) Fail(fmt::format("expected one of {}", fmt::join(choices, ", ")));
    return static_cast<int>(found - choices.begin());
}

Vector2 DataNode::Vec2() const {
    if (kind != Kind::List || items.size() != 2) Fail("expected a list of two numbers");
    return {items[0].Number(), items[1].Number()};
}

Vector3 DataNode::Vec3() const {
    if (kind != Kind::List || items.size() != 3) Fail("expected a list of three numbers");
    return {items[0].Number(), items[1].Number(), items[2].Number()};
}

const std::vector<DataNode>& DataNode::Items() const {
    if (kind != Kind::Table) Expect(Kind::List);
    return items;
}

const DataNode* DataNode::Find(std::string_view name) const {
    Expect(Kind::Table);
    // The pointer returned leads into this node's own items, so it lasts only until they change.
    const auto found = std::ranges::find(items, name, &DataNode::key);
    return found == items.end() ? nullptr : &*found;
}

const DataNode& DataNode::operator[](std::string_view name) const {
    const DataNode* found = Find(name);
    if (found == nullptr) Fail(fmt::format("\"{}\" is missing", name));
    return *found;
}

const std::vector<DataNode>& DataNode::ItemsOf(std::string_view name) const {
    // Static, because the caller gets a reference that must outlive this call.
    static const std::vector<DataNode> kNone;
    const DataNode* found = Find(name);
    return found ? found->Items() : kNone;
}

void DataNode::AllowOnly(std::initializer_list<std::string_view> names) const {
    Expect(Kind::Table);
    for (const DataNode& entry : items) {
        // The entry itself fails, so the message names the line of the unknown key and not that of
        // the table.
        if (std::ranges::find(names, entry.key) == names.end()) entry.Fail("unknown key");
    }
}

std::string DataNode::TextOr(std::string_view name, std::string_view fallback) const {
    // Only a missing entry yields the fallback; one of the wrong kind still throws. The same holds
    // for the three below.
    return Find(name) ? Find(name)->Text() : std::string(fallback);
}
int DataNode::IntOr(std::string_view name, int fallback) const { return Find(name) ? Find(name)->Int() : fallback; }
float DataNode::NumberOr(std::string_view name, float fallback) const {
    return Find(name) ? Find(name)->Number() : fallback;
}
bool DataNode::FlagOr(std::string_view name, bool fallback) const { return Find(name) ? Find(name)->Flag() : fallback; }

void DataNode::Override(const DataNode& overrides) {
    // Asked of the overriding node, so that a mismatch is reported at its file and line.
    overrides.Expect(kind);
    if (kind != Kind::Table) {
        // The kind first declared is kept. If 2 replaced 1.5 and made this an Integer, a later
        // override of 2.5 would be refused. A list is replaced whole, not item by item.
        const Kind declared = kind;
        *this = overrides;
        kind = declared;
        return;
    }
    for (const DataNode& entry : overrides.items) {
        const auto own = std::ranges::find(items, entry.key, &DataNode::key);
        if (own == items.end()) entry.Fail("unknown key");
        own->Override(entry);
    }
}
