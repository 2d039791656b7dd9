/*
 * Keeps the preferences in an SQLite database that one process at a time may use. The constructor
 * takes a file lock in the folder, Load opens the database and returns its contents, and Store
 * writes the changed keys in one transaction. Load must come before Store, as it opens the
 * connection they share. A database that proves damaged is renamed out of the way, and Load then
 * reads a new one.
 */
#include "platform/preference_file.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

namespace tide {
namespace {

namespace fs = std::filesystem;

struct DatabaseError : std::runtime_error {
    DatabaseError(int code, const std::string& text) : std::runtime_error(text), code(code) {}

    /// As opposed to a full disk or a missing permission, which leave the file as good as it was. The plain error is
    /// what a sound database with a foreign table gives.
    bool MeansDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }

    int code;
};

/// One SQL statement, which throws on any failure.
class Statement {
public:
    Statement(sqlite3* database, const char* sql) : m_database(database) {
        // When this fails SQLite leaves the statement null, so nothing leaks although the
        // destructor will not run.
        Check(sqlite3_prepare_v2(database, sql, -1, &m_statement, nullptr));
    }
    ~Statement() { sqlite3_finalize(m_statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(const PreferenceValue& value) {
        // SQLite counts parameters from 1, so successive calls fill the question marks from left
        // to right.
        ++m_bound;
        if (const auto* text = std::get_if<std::string>(&value)) {
            Check(sqlite3_bind_text64(m_statement, m_bound, text->data(), text->size(), SQLITE_TRANSIENT, SQLITE_UTF8));
        } else if (const auto* real = std::get_if<float>(&value)) {
            Check(sqlite3_bind_double(m_statement, m_bound, *real));
        } else {
            Check(sqlite3_bind_int(m_statement, m_bound, std::get<int>(value)));
        }
        return *this;
    }

    /// True while there is a row to read.
    bool Step() { return Check(sqlite3_step(m_statement)) == SQLITE_ROW; }

    std::string Text(int column) const {
        const unsigned char* text = sqlite3_column_text(m_statement, column);
        // The length is asked for after the text, since fetching the text may convert the value
        // and change its size.
        return {text, text + sqlite3_column_bytes(m_statement, column)};
    }

    PreferenceValue Value(int column) const {
        switch (sqlite3_column_type(m_statement, column)) {
            case SQLITE_INTEGER: return sqlite3_column_int(m_statement, column);
            case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(m_statement, column));
            default: return Text(column);
        }
    }

private:
    int Check(int code) const {
        if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return code;
        throw DatabaseError(code, sqlite3_errmsg(m_database));
    }

    sqlite3* m_database;
    sqlite3_stmt* m_statement = nullptr;
    int m_bound = 0;
};

void Run(sqlite3* database, const char* sql) {
    Statement(database, sql).Step();
}

std::runtime_error Unwritable(const fs::path& folder, std::string_view cause) {
    return std::runtime_error(fmt::format("Cannot write to the save folder {}: {}", folder.string(), cause));
}

}  // namespace

PreferenceFile::PreferenceFile(const fs::path& folder) : m_path(folder / "preferences.db") {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) throw Unwritable(folder, error.message());

    // The system drops this lock with the process, so a crash never leaves the save locked.
    m_lock = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (m_lock < 0) throw Unwritable(folder, std::strerror(errno));
    if (flock(m_lock, LOCK_EX | LOCK_NB) != 0) {
        // The destructor does not run when a constructor throws, so the lock file is closed here.
        close(m_lock);
        throw std::runtime_error(fmt::format("Another copy of the game is using the save in {}", folder.string()));
    }
}

PreferenceFile::~PreferenceFile() {
    // The lock is held until the database is closed, so that no other copy opens it in between.
    Close();
    close(m_lock);
}

PreferenceMap PreferenceFile::Load() {
    try {
        return Read();
    } catch (const DatabaseError& error) {
        if (!error.MeansDamage()) throw Unwritable(m_path.parent_path(), error.what());
    }
    SetAside();
    return Read();
}

PreferenceMap PreferenceFile::Read() {
    if (const int code = sqlite3_open(m_path.c_str(), &m_database)) throw DatabaseError(code, sqlite3_errstr(code));
    // SQLite falls back to a read-only connection without an error when it may not write.
    // SQLITE_READONLY does not count as damage, so Load reports it and leaves the file in place.
    if (sqlite3_db_readonly(m_database, "main")) throw DatabaseError(SQLITE_READONLY, "the save is read-only");

    // Until the file has proved sound, closing it must not write the journal into it.
    sqlite3_db_config(m_database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (Statement check(m_database, "PRAGMA integrity_check"); !check.Step() || check.Text(0) != "ok") {
        throw DatabaseError(SQLITE_CORRUPT, "the save is damaged");
    }
    Run(m_database, "PRAGMA journal_mode = WAL");
    Run(m_database, "PRAGMA synchronous = NORMAL");
    // The value column has no type, so SQLite keeps each value as it was bound and Value can tell
    // whole numbers, floats and text apart.
    Run(m_database, "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value)");

    PreferenceMap values;
    for (Statement rows(m_database, "SELECT key, value FROM preferences"); rows.Step();) {
        values[rows.Text(0)] = rows.Value(1);
    }
    sqlite3_db_config(m_database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return values;
}

void PreferenceFile::SetAside() {
    Close();
    // Takes the first free number: with preferences.damaged-1.db already there, the name becomes
    // preferences.damaged-2.db.
    for (int number = 1; !m_setAside || fs::exists(*m_setAside); ++number) {
        m_setAside = m_path.parent_path() / fmt::format("preferences.damaged-{}.db", number);
    }
    // SQLite finds the journal by the database's name plus a suffix, so the files move together; a
    // journal left behind would lie beside the new database.
    for (const char* suffix : {"-wal", "-shm", ""}) {
        const fs::path file = fs::path(m_path) += suffix;
        if (fs::exists(file)) fs::rename(file, fs::path(*m_setAside) += suffix);
    }
}

void PreferenceFile::Store(const PreferenceMap& values, const std::set<std::string>& changed) {
    try {
        Run(m_database, "BEGIN IMMEDIATE");
        for (const std::string& key : changed) {
            // A changed key that values no longer holds is deleted from the table.
            if (const auto found = values.find(key); found != values.end()) {
                Statement(m_database, "REPLACE INTO preferences (key, value) VALUES (?, ?)")
                    .Bind(key)
                    .Bind(found->second)
                    .Step();
            } else {
                Statement(m_database, "DELETE FROM preferences WHERE key = ?").Bind(key).Step();
            }
        }
        Run(m_database, "COMMIT");
    } catch (const DatabaseError&) {
        // Not through Run: when BEGIN itself failed there is nothing to roll back, and a second
        // exception would replace the first.
        sqlite3_exec(m_database, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void PreferenceFile::Close() {
    sqlite3_close(m_database);
    // Null makes a second close harmless: SetAside may have closed the database before the
    // destructor does, and SQLite ignores a null connection.
    m_database = nullptr;
}

}  // namespace tide
