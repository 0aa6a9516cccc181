#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

struct DatabaseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The SQLite file of the accounts, held by one server at a time. Every failure throws a `DatabaseError`.
///
/// Statements are string literals, which the compiler enforces, so that outside input can only ever be a bound value.
class Database {
public:
    static constexpr const char* FileName = "accounts.sqlite";

    struct Sql {
        consteval Sql(const char* literal) : text(literal) {}
        const char* text;
    };

    /// Opens or creates the file in `directory`, or works in memory when that is empty. A file that is damaged, in use
    /// or not ours is refused and left as it is.
    explicit Database(const std::filesystem::path& directory);

    /// The rows of a statement, each as a tuple of the given types (integers, bools, enumerations and strings).
    template <class... Columns>
    std::vector<std::tuple<Columns...>> rows(Sql sql, const auto&... values) {
        std::vector<std::tuple<Columns...>> result;
        for (Query query(*this, sql, values...); query.step();)
            std::apply([&](auto&... columns) { query.read(columns...); }, result.emplace_back());
        return result;
    }

    /// Reads a statement's first row into a tuple of references. False when there is none.
    bool rowInto(auto columns, Sql sql, const auto&... values) {
        Query query(*this, sql, values...);
        if (!query.step()) return false;
        std::apply([&](auto&... each) { query.read(each...); }, columns);
        return true;
    }

    /// The first column of the first row.
    template <class Column>
    std::optional<Column> value(Sql sql, const auto&... values) {
        Column column{};
        return rowInto(std::tie(column), sql, values...) ? std::optional(column) : std::nullopt;
    }

    /// Gives the number of rows changed.
    int run(Sql sql, const auto&... values) {
        Query(*this, sql, values...).step();
        return changes();
    }

    std::int64_t lastInsertedId() const;

private:
    friend class Transaction;

    struct Release {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    struct Rewind {
        void operator()(sqlite3_stmt* statement) const;
    };

    /// One use of a prepared statement.
    class Query {
    public:
        Query(Database& database, Sql sql, const auto&... values)
            : m_database(database), m_statement(database.prepared(sql)) {
            [[maybe_unused]] int index = 0;
            (bind(++index, values), ...);
        }

        bool step();
        void read(auto&... columns) const {
            int index = 0;
            (readColumn(index++, columns), ...);
        }

    private:
        void bind(int index, const std::string& text);
        void bind(int index, std::int64_t number);
        template <class Enumeration>
        requires std::is_enum_v<Enumeration>
        void bind(int index, Enumeration value) { bind(index, static_cast<std::int64_t>(value)); }

        std::int64_t integerColumn(int index) const;
        void readColumn(int index, std::string& text) const;
        template <class Number>
        void readColumn(int index, Number& number) const {
            number = static_cast<Number>(integerColumn(index));
        }

        Database& m_database;
        std::unique_ptr<sqlite3_stmt, Rewind> m_statement;
    };

    void open(const std::string& path);
    void script(const char* sql);
    sqlite3_stmt* prepared(Sql sql);
    int changes() const;
    void check(int result) const;

    std::unique_ptr<sqlite3, Release> m_connection;
    std::map<const char*, std::unique_ptr<sqlite3_stmt, Release>> m_statements;
};

/// Undoes everything done during its life unless it is committed. Once `commit` returns, the changes are on disk.
class Transaction {
public:
    explicit Transaction(Database& database);
    Transaction(const Transaction&) = delete;
    ~Transaction();

    void commit();

private:
    Database& m_database;
};

} // namespace server
