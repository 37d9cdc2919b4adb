/*
 * Loads the SQLite C library at run time and wraps a connection and its prepared statements. api()
 * resolves every needed function once, under std::call_once. If any function is missing, it clears
 * open, which is the one flag that other code checks. Database keeps the handle, the last result
 * code and the last message. Statement refers to its Database, prepares in its constructor,
 * finalizes in its destructor and records errors in the Database through fail. Calls on a closed
 * connection or an unprepared statement return 0, empty or false without entering the library.
 */
#include "sqlite.h"

#include <sqlite3.h>

#include <QFile>
#include <QLibrary>
#include <mutex>

#include "systemlibrary.h"

namespace worvel::sql {

namespace {

// Only the declarations come from the header; nothing is linked.
struct Api {
    // Each pointer stays null until it is resolved from the loaded library.
    decltype(&sqlite3_open_v2) open = nullptr;
    decltype(&sqlite3_close_v2) close = nullptr;
    decltype(&sqlite3_errmsg) errmsg = nullptr;
    decltype(&sqlite3_busy_timeout) busyTimeout = nullptr;
    decltype(&sqlite3_exec) exec = nullptr;
    decltype(&sqlite3_prepare_v2) prepare = nullptr;
    decltype(&sqlite3_finalize) finalize = nullptr;
    decltype(&sqlite3_step) step = nullptr;
    decltype(&sqlite3_bind_text) bindText = nullptr;
    decltype(&sqlite3_bind_int64) bindInt64 = nullptr;
    decltype(&sqlite3_bind_double) bindDouble = nullptr;
    decltype(&sqlite3_bind_null) bindNull = nullptr;
    decltype(&sqlite3_column_double) columnDouble = nullptr;
    decltype(&sqlite3_column_type) columnType = nullptr;
    decltype(&sqlite3_changes) changes = nullptr;
    decltype(&sqlite3_last_insert_rowid) lastInsertRowid = nullptr;
    decltype(&sqlite3_column_text) columnText = nullptr;
    decltype(&sqlite3_column_bytes) columnBytes = nullptr;
    decltype(&sqlite3_column_int64) columnInt64 = nullptr;
    decltype(&sqlite3_free) free = nullptr;
    QString error;
};

const Api& api() {
    static Api a;
    static std::once_flag once;
    std::call_once(once, [] {
        // The library stays loaded for the rest of the program.
        static QLibrary lib;
        if (!loadFirstOf(lib, {{"sqlite3", 0}, {"sqlite3"}, {"libsqlite3-0"}})) {
            // When no library loads, the loader's message is kept for load() and open() to report.
            a.error = lib.errorString();
            return;
        }
        auto get = [&](auto& fn, const char* symbol) {
            // Casts the resolved symbol to the field's exact function-pointer type and reports
            // whether it was found.
            fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(lib.resolve(symbol));
            return fn != nullptr;
        };
        // && stops at the first missing symbol, so the later fields are left unresolved.
        const bool all =
            get(a.open, "sqlite3_open_v2") && get(a.close, "sqlite3_close_v2") &&
            get(a.errmsg, "sqlite3_errmsg") && get(a.busyTimeout, "sqlite3_busy_timeout") &&
            get(a.exec, "sqlite3_exec") && get(a.prepare, "sqlite3_prepare_v2") &&
            get(a.finalize, "sqlite3_finalize") && get(a.step, "sqlite3_step") &&
            get(a.bindText, "sqlite3_bind_text") && get(a.bindInt64, "sqlite3_bind_int64") &&
            get(a.columnText, "sqlite3_column_text") &&
            get(a.columnBytes, "sqlite3_column_bytes") &&
            get(a.columnInt64, "sqlite3_column_int64") && get(a.free, "sqlite3_free") &&
            get(a.bindDouble, "sqlite3_bind_double") && get(a.bindNull, "sqlite3_bind_null") &&
            get(a.columnDouble, "sqlite3_column_double") &&
            get(a.columnType, "sqlite3_column_type") && get(a.changes, "sqlite3_changes") &&
            get(a.lastInsertRowid, "sqlite3_last_insert_rowid");
        if (!all) {
            // Nulling open marks the whole API as absent for load() and Database::open, even if
            // other pointers were set.
            a.open = nullptr;
            a.error = lib.errorString();
        }
    });
    return a;
}

}  // namespace

bool load(QString* why) {
    const Api& a = api();
    // why is written only on failure.
    if (!a.open && why) {
        *why = a.error;
    }
    return a.open != nullptr;
}

Database::~Database() {
    close();
}

void Database::fail(int code) {
    // Masking keeps SQLite's primary result code and drops the extended bits. For example,
    // SQLITE_IOERR_READ (266) becomes 10, SQLITE_IOERR.
    code_ = code & 0xff;
    error_ = db_ ? QString::fromUtf8(api().errmsg(db_)) : QString();
}

bool Database::open(const QString& path, bool create) {
    // Closing first releases any previous connection before a new one is opened.
    close();
    const Api& a = api();
    if (!a.open) {
        code_ = CantOpen;
        error_ = a.error;
        return false;
    }
    // Opens read-write in SQLite's serialized mode. The file is created only when create is set;
    // otherwise a missing file fails.
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX;
    if (create) {
        flags |= SQLITE_OPEN_CREATE;
    }
    const int rc = a.open(QFile::encodeName(path).constData(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite can hand back a handle even when opening fails, so the message is read from it
        // first and the handle is closed afterwards.
        fail(rc);
        close();
        return false;
    }
    code_ = Ok;
    error_.clear();
    return true;
}

void Database::close() {
    if (db_) {
        api().close(db_);
        db_ = nullptr;
    }
}

void Database::setBusyTimeout(int ms) {
    if (db_) {
        api().busyTimeout(db_, ms);
    }
}

bool Database::exec(const char* sql) {
    if (!db_) {
        return false;
    }
    char* message = nullptr;
    // SQLite allocates any error text for exec; it is freed with sqlite3_free, and the message
    // kept comes from errmsg through fail.
    const int rc = api().exec(db_, sql, nullptr, nullptr, &message);
    if (message) {
        api().free(message);
    }
    if (rc != SQLITE_OK) {
        fail(rc);
        return false;
    }
    return true;
}

int Database::changes() const {
    return db_ ? api().changes(db_) : 0;
}

qint64 Database::lastInsertId() const {
    return db_ ? api().lastInsertRowid(db_) : 0;
}

QString Database::scalar(const char* sql) {
    Statement s(*this, sql);
    // Returns the first column of the first row, or an empty string when preparing fails or no row
    // comes back.
    if (!s.ok() || s.step() != Row) {
        return {};
    }
    return s.text(0);
}

Statement::Statement(Database& db, const char* sql) : db_(db) {
    if (!db.db_) {
        return;
    }
    // A length of -1 makes SQLite read the SQL up to its terminating NUL.
    const int rc = api().prepare(db.db_, sql, -1, &stmt_, nullptr);
    if (rc != SQLITE_OK) {
        db.fail(rc);
        stmt_ = nullptr;
    }
}

Statement::~Statement() {
    if (stmt_) {
        api().finalize(stmt_);
    }
}

Statement& Statement::bind(int index, const QString& text) {
    if (stmt_) {
        const QByteArray utf8 = text.toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because utf8 is destroyed
        // at the end of this block.
        api().bindText(stmt_, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    }
    return *this;
}

Statement& Statement::bind(int index, qint64 value) {
    if (stmt_) {
        api().bindInt64(stmt_, index, value);
    }
    return *this;
}

Statement& Statement::bind(int index, double value) {
    if (stmt_) {
        api().bindDouble(stmt_, index, value);
    }
    return *this;
}

Statement& Statement::bindNull(int index) {
    if (stmt_) {
        api().bindNull(stmt_, index);
    }
    return *this;
}

int Statement::step() {
    if (!stmt_) {
        // Without a statement, step reports the failure already recorded, or CantOpen if none was,
        // as when the database never opened.
        return db_.code_ == Ok ? int(CantOpen) : db_.code_;
    }
    const int rc = api().step(stmt_);
    // ROW and DONE are normal outcomes; only other codes are recorded as errors.
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        db_.fail(rc);
    }
    return rc;
}

bool Statement::run() {
    int rc;
    // Steps through and discards every row; it succeeds only if the statement reaches Done.
    while ((rc = step()) == Row) {
    }
    return rc == Done;
}

QString Statement::text(int column) const {
    if (!stmt_) {
        return {};
    }
    const auto* bytes = reinterpret_cast<const char*>(api().columnText(stmt_, column));
    // The byte count is read after the text pointer, so it measures the UTF-8 text just fetched. A
    // null pointer, such as for SQL NULL, gives a null QString.
    const int size = api().columnBytes(stmt_, column);
    return bytes ? QString::fromUtf8(bytes, size) : QString();
}

qint64 Statement::int64(int column) const {
    return stmt_ ? api().columnInt64(stmt_, column) : 0;
}

double Statement::real(int column) const {
    return stmt_ ? api().columnDouble(stmt_, column) : 0.0;
}

bool Statement::isNull(int column) const {
    // A missing statement also counts as null.
    return !stmt_ || api().columnType(stmt_, column) == SQLITE_NULL;
}

}  // namespace worvel::sql
