#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/lattice.h"

namespace Lattice::Networking {

/// A map that keeps insertion order, as the wire does. It is indexed, because a peer chooses how many entries it has.
template <class Key, class Value>
class Dictionary {
public:
    using Entry = std::pair<Key, Value>;

    Dictionary() = default;
    Dictionary(std::initializer_list<Entry> initial) {
        for (const auto& [key, value] : initial) (*this)[key] = value;
    }

    /// The key's value; a new key is added at the end.
    Value& operator[](const Key& key) {
        const auto [position, isNew] = index.try_emplace(key, entries.size());
        if (isNew) entries.emplace_back(key, Value{});
        return entries[position->second].second;
    }

    /// The key's value or null. The pointer lasts until the next addition or removal.
    const Value* Find(const Key& key) const {
        const auto position = index.find(key);
        return position == index.end() ? nullptr : &entries[position->second].second;
    }
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    Value GetOr(const Key& key, Value fallback = {}) const {
        const auto* value = Find(key);
        return value ? *value : std::move(fallback);
    }

    bool Contains(const Key& key) const { return index.contains(key); }

    bool Remove(const Key& key) {
        const auto position = index.find(key);
        if (position == index.end()) return false;
        const auto removed = position->second;
        index.erase(position);
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(removed));
        for (auto& [other, place] : index) {
            if (place > removed) --place;
        }
        return true;
    }

    void Clear() {
        index.clear();
        entries.clear();
    }

    /// A copy, safe to walk while the dictionary changes.
    std::vector<Value> Values() const {
        std::vector<Value> values;
        for (const auto& entry : entries) values.push_back(entry.second);
        return values;
    }

    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    bool operator==(const Dictionary& other) const { return entries == other.entries; }

private:
    std::vector<Entry> entries;
    std::map<Key, std::size_t> index;
};

using StringDictionary = Dictionary<std::string, std::string>;

/// A packet's dictionary field that travels as absent (length 0) while it has no entries.
struct OptionalDictionary : StringDictionary {
    using StringDictionary::StringDictionary;
    OptionalDictionary(StringDictionary entries) : StringDictionary(std::move(entries)) {}
};

/// "[a : b; c : d]" or "[none]", for logs.
std::string ToReadableString(const StringDictionary& dictionary);

}  // namespace Lattice::Networking
