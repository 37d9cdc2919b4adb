#include "learnerstore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "sqlite.h"

namespace worvel {

namespace {

// "WRVL": marks the file as Worvel's, so that a stranger's database found
// at the same place is never written into.
constexpr qint64 kApplicationId = 0x5752564C;

const char* const kFileName = "learner.sqlite";

}  // namespace

QList<SchemaStep> learnerSchema() {
    return {
        {1,
         // The lookup history: one row per word, the newest with the
         // highest id (a word looked up again gets a new row).
         "CREATE TABLE lookup_history ("
         "  id INTEGER PRIMARY KEY,"
         "  word TEXT NOT NULL UNIQUE,"
         "  looked_up_at INTEGER NOT NULL"  // milliseconds since 1970, UTC
         ");"},
    };
}

LearnerStore::LearnerStore(QString path, QList<SchemaStep> schema)
    : path_(std::move(path)), schema_(std::move(schema)) {}

LearnerStore::~LearnerStore() = default;

QString LearnerStore::defaultPath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QString::fromLatin1(kFileName));
}

bool LearnerStore::isOpen() const {
    return db_ && db_->isOpen();
}

bool LearnerStore::failWith(StoreProblem p) {
    problem_ = p;
    if (detail_.isEmpty() && db_) {
        detail_ = db_->error();
    }
    db_.reset();
    return false;
}

bool LearnerStore::open() {
    if (tried_) {
        return isOpen();
    }
    tried_ = true;
    return openFile();
}

bool LearnerStore::openFile() {
    if (!sql::load(&detail_)) {
        return failWith(StoreProblem::NoLibrary);
    }
    const QFileInfo file(path_);
    if (!QDir().mkpath(file.absolutePath())) {
        return failWith(StoreProblem::NoFolder);
    }
    // A folder, FIFO or device in the file's place is never opened.
    if (file.exists() && !file.isFile()) {
        return failWith(StoreProblem::NotAFile);
    }
    db_ = std::make_unique<sql::Database>();
    if (!db_->open(path_, true)) {
        return failWith(db_->code() == sql::Busy ? StoreProblem::Locked : StoreProblem::Damaged);
    }
    db_->setBusyTimeout(busyMs_);
    auto failed = [this] {
        const int c = db_->code();
        return failWith(c == sql::Busy || c == sql::Locked ? StoreProblem::Locked
                        : c == sql::ReadOnly || c == sql::Full || c == sql::CantOpen
                            ? StoreProblem::WriteFailed
                            : StoreProblem::Damaged);
    };
    {
        sql::Statement check(*db_, "PRAGMA integrity_check");
        const int rc = check.step();
        if (rc != sql::Row) {
            return failed();
        }
        const QString first = check.text(0);
        if (first != QStringLiteral("ok")) {
            detail_ = first;
            return failWith(StoreProblem::Damaged);
        }
    }
    qint64 id = 0;
    {
        // Each statement is done before the next: an unfinished one keeps
        // a read transaction open, and WAL cannot be set inside one.
        sql::Statement owner(*db_, "PRAGMA application_id");
        if (owner.step() != sql::Row) {
            return failed();
        }
        id = owner.int64(0);
    }
    const QString tables = db_->scalar("SELECT count(*) FROM sqlite_master");
    if (tables.isNull()) {
        return failed();
    }
    if (id != kApplicationId && !(id == 0 && tables == QStringLiteral("0"))) {
        return failWith(StoreProblem::Foreign);
    }
    const QString version = db_->scalar("PRAGMA user_version");
    if (version.isNull()) {
        return failed();
    }
    version_ = version.toInt();
    const int newest = schema_.isEmpty() ? 0 : schema_.last().version;
    if (version_ > newest) {
        return failWith(StoreProblem::Newer);
    }
    // WAL: readers never wait for the writer, and a commit is one append.
    // NORMAL is WAL's own setting: a commit survives a killed program; only
    // a power cut may lose the last few, never the file.
    if (db_->scalar("PRAGMA journal_mode=WAL").isNull() ||
        !db_->exec("PRAGMA synchronous=NORMAL")) {
        return failed();
    }
    if (version_ < newest && !upgrade(version_)) {
        return false;
    }
    return true;
}

bool LearnerStore::makeCopy(int from) {
    // The copy is a whole, consistent database (VACUUM INTO takes what the
    // WAL holds too), and never replaces a file: an earlier copy is kept.
    const QString base = path_ + QStringLiteral(".v%1-backup").arg(from);
    QString target = base;
    for (int n = 2; QFileInfo::exists(target); ++n) {
        target = base + QStringLiteral("-%1").arg(n);
    }
    sql::Statement copy(*db_, "VACUUM INTO ?1");
    copy.bind(1, target);
    if (!copy.ok() || !copy.run()) {
        detail_ = db_->error();
        QFile::remove(target);
        return false;
    }
    copy_ = target;
    return true;
}

bool LearnerStore::upgrade(int from) {
    // A fresh file has nothing to lose; any other is copied first.
    const bool fresh =
        from == 0 && db_->scalar("SELECT count(*) FROM sqlite_master") == QStringLiteral("0");
    if (!fresh && !makeCopy(from)) {
        return failWith(StoreProblem::CopyFailed);
    }
    for (const SchemaStep& step : schema_) {
        if (step.version <= version_) {
            continue;
        }
        const bool ok = inTransaction([&] {
            return db_->exec(step.sql) &&
                   db_->exec(QStringLiteral("PRAGMA application_id = %1; PRAGMA user_version = %2")
                                 .arg(kApplicationId)
                                 .arg(step.version)
                                 .toUtf8()
                                 .constData());
        });
        if (!ok) {
            // The step was rolled back: the file is as it was before it.
            if (problem_ != StoreProblem::Locked) {
                problem_ = StoreProblem::UpgradeFailed;
            }
            return false;
        }
        version_ = step.version;
    }
    return true;
}

template <class Fn>
bool LearnerStore::inTransaction(Fn fn) {
    if (!isOpen()) {
        return false;
    }
    // IMMEDIATE: the write lock is taken (or waited for) at the start, so a
    // transaction never fails half-way for want of it.
    if (!db_->exec("BEGIN IMMEDIATE")) {
        const int c = db_->code();
        return failWith(c == sql::Busy || c == sql::Locked ? StoreProblem::Locked
                                                           : StoreProblem::WriteFailed);
    }
    if (fn() && db_->exec("COMMIT")) {
        return true;
    }
    const int c = db_->code();
    const QString why = db_->error();
    db_->exec("ROLLBACK");
    detail_ = why;
    return failWith(c == sql::Busy || c == sql::Locked            ? StoreProblem::Locked
                    : c == sql::Corrupt || c == sql::NotADatabase ? StoreProblem::Damaged
                                                                  : StoreProblem::WriteFailed);
}

bool LearnerStore::recordLookup(const QString& word, const QDateTime& at) {
    if (!open()) {
        return false;
    }
    return inTransaction([&] {
        sql::Statement drop(*db_, "DELETE FROM lookup_history WHERE word = ?1");
        if (!drop.bind(1, word).run()) {
            return false;
        }
        sql::Statement add(*db_, "INSERT INTO lookup_history (word, looked_up_at) VALUES (?1, ?2)");
        if (!add.bind(1, word).bind(2, at.toMSecsSinceEpoch()).run()) {
            return false;
        }
        sql::Statement trim(*db_,
                            "DELETE FROM lookup_history WHERE id NOT IN "
                            "(SELECT id FROM lookup_history ORDER BY id DESC LIMIT ?1)");
        return trim.bind(1, qint64(kHistoryLimit)).run();
    });
}

std::optional<QList<LookupRecord>> LearnerStore::recentLookups() {
    if (!open()) {
        return std::nullopt;
    }
    sql::Statement rows(*db_,
                        "SELECT word, looked_up_at FROM lookup_history ORDER BY id DESC LIMIT ?1");
    rows.bind(1, qint64(kHistoryLimit));
    QList<LookupRecord> out;
    int rc;
    while ((rc = rows.step()) == sql::Row) {
        out.append({rows.text(0), QDateTime::fromMSecsSinceEpoch(rows.int64(1))});
    }
    if (rc != sql::Done) {
        const int c = db_->code();
        failWith(c == sql::Busy || c == sql::Locked ? StoreProblem::Locked : StoreProblem::Damaged);
        return std::nullopt;
    }
    return out;
}

bool LearnerStore::clearLookups() {
    if (!open()) {
        return false;
    }
    return inTransaction([&] { return db_->exec("DELETE FROM lookup_history"); });
}

QString LearnerStore::problemText() const {
    const QString file = QDir::toNativeSeparators(path_);
    QString text;
    switch (problem_) {
        case StoreProblem::None:
            return {};
        case StoreProblem::NoLibrary:
            text = QStringLiteral("没能载入 SQLite 库，学习记录（查询记录等）在本次运行中不可用。");
            break;
        case StoreProblem::NoFolder:
            text = QStringLiteral(
                       "无法建立学习记录的文件夹 %1，学习记录（查询记录等）在本次运行中"
                       "不可用。")
                       .arg(QDir::toNativeSeparators(QFileInfo(path_).absolutePath()));
            break;
        case StoreProblem::NotAFile:
            text = QStringLiteral(
                       "学习记录文件 %1 不是普通文件，没有打开；学习记录（查询记录等）"
                       "在本次运行中不可用。")
                       .arg(file);
            break;
        case StoreProblem::Damaged:
            text = QStringLiteral(
                       "学习记录文件 %1 已损坏，Worvel 没有改动它；学习记录（查询记录等）"
                       "在本次运行中不可用。可以把它移走或改名，下次启动时会新建一个。")
                       .arg(file);
            break;
        case StoreProblem::Locked:
            text = QStringLiteral(
                       "学习记录文件 %1 正被另一个程序占用；学习记录（查询记录等）"
                       "在本次运行中不可用。")
                       .arg(file);
            break;
        case StoreProblem::Newer:
            text = QStringLiteral(
                       "学习记录文件 %1 由更新版本的 Worvel 写成，本版本没有改动它；"
                       "学习记录（查询记录等）在本次运行中不可用。")
                       .arg(file);
            break;
        case StoreProblem::Foreign:
            text = QStringLiteral(
                       "%1 不是 Worvel 的学习记录文件，Worvel 没有改动它；学习记录"
                       "（查询记录等）在本次运行中不可用。")
                       .arg(file);
            break;
        case StoreProblem::CopyFailed:
            text = QStringLiteral(
                       "升级学习记录文件 %1 之前没能为它做备份，文件保持原样；学习记录"
                       "（查询记录等）在本次运行中不可用。")
                       .arg(file);
            break;
        case StoreProblem::UpgradeFailed:
            text =
                QStringLiteral(
                    "没能升级学习记录文件 %1，它保持升级前的样子%2；学习记录"
                    "（查询记录等）在本次运行中不可用。")
                    .arg(file,
                         copy_.isEmpty()
                             ? QString()
                             : QStringLiteral("（备份：%1）").arg(QDir::toNativeSeparators(copy_)));
            break;
        case StoreProblem::WriteFailed:
            text = QStringLiteral(
                       "无法写入学习记录文件 %1（磁盘已满或没有写权限？）；学习记录"
                       "（查询记录等）在本次运行中不可用。")
                       .arg(file);
            break;
    }
    if (!detail_.isEmpty()) {
        text += QStringLiteral("\n（%1）").arg(detail_);
    }
    return text;
}

}  // namespace worvel
