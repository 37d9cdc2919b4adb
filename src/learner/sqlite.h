#pragma once
// SQLite 3 for the learner store, loaded the first time the store is
// opened: linked into the program it would be mapped into every session,
// and most sessions never open the store. Only sqlite3.h's declarations are
// used at build time. A small connection and statement pair keeps the
// calls in one place.

#include <QString>

struct sqlite3;
struct sqlite3_stmt;

namespace worvel::sql {

// Result codes the store tells apart (sqlite3.h's values).
enum Code : int {
    Ok = 0,
    Busy = 5,
    Locked = 6,
    ReadOnly = 8,
    IoError = 10,
    Corrupt = 11,
    Full = 13,
    CantOpen = 14,
    NotADatabase = 26,
    Row = 100,
    Done = 101,
};

// Loads the library; false, with why, when it cannot be loaded.
bool load(QString* why);

class Statement;

class Database {
public:
    Database() = default;
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens (creating when allowed) the file; false with error() when not.
    bool open(const QString& path, bool create);
    void close();
    bool isOpen() const { return db_ != nullptr; }
    void setBusyTimeout(int ms);

    // Runs one or more statements that return no rows.
    bool exec(const char* sql);
    // The first column of the first row of a query, as text; null when it
    // gave no row or failed.
    QString scalar(const char* sql);
    // Rows changed by the last statement, and the last row id inserted.
    int changes() const;
    qint64 lastInsertId() const;

    // The primary result code of the last failure (Code), and its message.
    int code() const { return code_; }
    QString error() const { return error_; }

private:
    friend class Statement;
    void fail(int code);

    sqlite3* db_ = nullptr;
    int code_ = Ok;
    QString error_;
};

class Statement {
public:
    Statement(Database& db, const char* sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return stmt_ != nullptr; }
    Statement& bind(int index, const QString& text);
    Statement& bind(int index, qint64 value);
    Statement& bind(int index, double value);
    Statement& bindNull(int index);
    // Row, Done, or a failure (then the database holds the error).
    int step();
    // Steps to the end; false on a failure.
    bool run();
    QString text(int column) const;
    qint64 int64(int column) const;
    double real(int column) const;
    bool isNull(int column) const;

private:
    Database& db_;
    sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace worvel::sql
