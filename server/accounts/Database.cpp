/*
 * Keeps the accounts in one SQLite connection and turns SQLite's result codes into exceptions.
 * Opening takes the lock, checks the contents and creates the tables of a new file. After that,
 * each statement is compiled on first use and cached; a `Query` borrows it, binds values, steps
 * through the rows and rewinds it. `Transaction` puts BEGIN and COMMIT around a group of
 * statements and rolls back when the commit is not reached.
 */
#include "server/accounts/Database.h"

#include <fmt/format.h>
#include <sqlite3.h>

namespace server {
namespace {

// Must equal the `user_version` that the schema script sets, since an existing file with another
// number is refused.
constexpr int SchemaVersion = 1;

// AUTOINCREMENT keeps ids from being used again: the game sorts tools by id, and a resent request must never hit a
// newer tool or present.
constexpr const char* Schema = R"sql(
    BEGIN;
    CREATE TABLE players (
        id INTEGER PRIMARY KEY AUTOINCREMENT, key_hash TEXT NOT NULL UNIQUE,
        nickname TEXT, language INTEGER, push_key TEXT, kp INTEGER, exp INTEGER, rate INTEGER,
        free_knives INTEGER, bought_knives INTEGER, tool_max INTEGER,
        stamina INTEGER, stamina_since INTEGER, stamina_told INTEGER,
        login_day INTEGER, serial_days INTEGER, total_days INTEGER);
    CREATE TABLE tools (
        id INTEGER PRIMARY KEY AUTOINCREMENT, player INTEGER NOT NULL, tool INTEGER, level INTEGER, slot INTEGER);
    CREATE INDEX tools_by_player ON tools (player);
    CREATE TABLE treasures (player INTEGER, treasure INTEGER, count INTEGER, PRIMARY KEY (player, treasure));
    CREATE TABLE presents (
        id INTEGER PRIMARY KEY AUTOINCREMENT, player INTEGER NOT NULL,
        kp INTEGER, knives INTEGER, tool INTEGER, level INTEGER, received INTEGER NOT NULL DEFAULT 0);
    CREATE INDEX presents_by_player ON presents (player);
    CREATE TABLE battles (
        player INTEGER PRIMARY KEY, key_hash TEXT NOT NULL, stage INTEGER, treasure INTEGER, phase INTEGER,
        stage_knives INTEGER, area_knives INTEGER, reward_tool INTEGER, reward_level INTEGER);
    CREATE TABLE orders (id TEXT PRIMARY KEY, player INTEGER NOT NULL);
    CREATE TABLE redeemed_codes (player INTEGER, code TEXT, PRIMARY KEY (player, code));
    CREATE TABLE last_requests (
        player INTEGER, operation TEXT, request TEXT, outcome TEXT, PRIMARY KEY (player, operation));
    PRAGMA user_version = 1;
    COMMIT;
)sql";

} // namespace

Database::Database(const std::filesystem::path& directory) {
    // SQLite takes the name ":memory:" as a request for a database without a file.
    const std::string path =
        directory.empty() ? ":memory:" : (std::filesystem::absolute(directory) / FileName).string();
    try {
        // SQLite creates a missing file but not its folder.
        if (!directory.empty()) std::filesystem::create_directories(directory);
        open(path);
    } catch (const std::filesystem::filesystem_error& error) {
        throw DatabaseError(
            fmt::format("Cannot create the folder {}: {}.", directory.string(), error.code().message()));
    } catch (const DatabaseError& error) {
        throw DatabaseError(
            fmt::format("Cannot use the accounts in {}: {}. The file was left as it is.", path, error.what()));
    }
}

void Database::open(const std::string& path) {
    sqlite3* connection = nullptr;
    const int opened = sqlite3_open(path.c_str(), &connection);
    // Stored before the check, because SQLite usually hands over a connection even when opening
    // fails, and that one must be closed too.
    m_connection.reset(connection);
    check(opened);

    // In this mode the lock, once taken, is kept until the file is closed.
    script("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE");
    if (value<std::string>("PRAGMA quick_check") != "ok") check(SQLITE_CORRUPT);
    // A file that SQLite has only just created has an empty schema and version 0, so the version
    // is compared only when there are tables.
    const bool isNew = value<int>("SELECT count(*) FROM sqlite_schema") == 0;
    if (!isNew && value<int>("PRAGMA user_version") != SchemaVersion)
        throw DatabaseError("it was not written by this version of the game");

    // The journal mode cannot change inside a transaction, so the one that took the lock ends
    // first. Switching to WAL writes to the file, so it has to come after the checks that may
    // refuse it.
    script("ROLLBACK; PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL");
    // The script is a transaction of its own: if it is cut short, the file still has no tables and
    // counts as new next time.
    if (isNew) script(Schema);
}

// Runs several statements separated by semicolons, whereas `prepared` compiles only the first one
// in its text.
void Database::script(const char* sql) {
    check(sqlite3_exec(m_connection.get(), sql, nullptr, nullptr, nullptr));
}

// The cache goes by the literal's address, not its characters. Two queries alive at once must not
// use the same literal, or they would step the same statement.
sqlite3_stmt* Database::prepared(Sql sql) {
    auto& statement = m_statements[sql.text];
    if (!statement) {
        sqlite3_stmt* made = nullptr;
        check(sqlite3_prepare_v2(m_connection.get(), sql.text, -1, &made, nullptr));
        statement.reset(made);
    }
    return statement.get();
}

// Only INSERT, UPDATE and DELETE set this count. After another statement, such as BEGIN, it is
// still that of an earlier change.
int Database::changes() const {
    return sqlite3_changes(m_connection.get());
}

// Belongs to the connection, so it must be read before the next insert.
std::int64_t Database::lastInsertedId() const {
    return sqlite3_last_insert_rowid(m_connection.get());
}

// The short messages are fragments that the constructor completes with the path.
void Database::check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
    if (result == SQLITE_BUSY) throw DatabaseError("another copy of the game or its server is using it");
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB) throw DatabaseError("it is damaged");
    throw DatabaseError(sqlite3_errmsg(m_connection.get()));
}

// SQLite will not close a connection that still has statements. `m_statements` is declared after
// `m_connection` and is therefore destroyed first.
void Database::Release::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}
void Database::Release::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}
// Resetting keeps the compiled statement for its next use and ends a read that stopped before the
// last row.
void Database::Rewind::operator()(sqlite3_stmt* statement) const {
    sqlite3_reset(statement);
}

bool Database::Query::step() {
    const int result = sqlite3_step(m_statement.get());
    m_database.check(result);
    return result == SQLITE_ROW;
}

// SQLITE_TRANSIENT makes SQLite copy the text, so the caller's string may be gone before the step.
// Parameters count from 1, columns from 0.
void Database::Query::bind(int index, const std::string& text) {
    m_database.check(
        sqlite3_bind_text(m_statement.get(), index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
}

void Database::Query::bind(int index, std::int64_t number) {
    m_database.check(sqlite3_bind_int64(m_statement.get(), index, number));
}

// A NULL column reads as 0.
std::int64_t Database::Query::integerColumn(int index) const {
    return sqlite3_column_int64(m_statement.get(), index);
}

void Database::Query::readColumn(int index, std::string& text) const {
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(m_statement.get(), index));
    // The length is asked for after the text, since fetching the text may convert the value. NULL
    // becomes an empty string.
    text.assign(bytes ? bytes : "", static_cast<std::size_t>(sqlite3_column_bytes(m_statement.get(), index)));
}

// SQLite refuses a BEGIN inside a transaction, so these cannot be nested.
Transaction::Transaction(Database& database) : m_database(database) {
    m_database.run("BEGIN");
}

Transaction::~Transaction() {
    sqlite3* connection = m_database.m_connection.get();
    // Autocommit is off only while a transaction is open, so nothing is rolled back after a
    // successful commit. The result is ignored because a destructor must not throw.
    if (!sqlite3_get_autocommit(connection)) sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::commit() {
    m_database.run("COMMIT");
}

} // namespace server
