#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <variant>

#include "framework/core/lattice.h"

struct sqlite3;

namespace Lattice::MasterServer {

/// A store refused a record because another one has the same unique key.
struct DuplicateKeyError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// An SQLite file that only its owner can read. A statement that has returned is on the disk. Failures throw.
class SqliteFile {
public:
    using Value = std::variant<std::monostate, std::int64_t, std::string, Bytes>;

    struct Row {
        std::vector<Value> values;

        /// An empty or zero `T` for a null.
        template <class T>
        T Get(std::size_t column) const {
            const auto* value = std::get_if<T>(&values.at(column));
            return value ? *value : T{};
        }
    };

    /// Creates the file when it is missing, then runs `schema`.
    SqliteFile(const std::filesystem::path& file, const char* schema);

    /// Runs one statement with its parameters bound, and returns its first row.
    std::optional<Row> Run(const char* sql, std::initializer_list<Value> parameters);

    /// Null for an empty text, which a unique index then passes over.
    static Value OrNull(std::string text) { return text.empty() ? Value() : Value(std::move(text)); }

private:
    void Check(int result) const;

    std::string name;
    std::shared_ptr<sqlite3> database;
};

}  // namespace Lattice::MasterServer
