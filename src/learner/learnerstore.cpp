// Opening the learner's file, its schema steps and the write transaction
// every part of the store goes through. The history's queries are in
// learnerstorehistory.cpp, the word book's in learnerstorewords.cpp.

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
        {2,
         // The word book: the words, one review card each, and every answer
         // given in a review. Times are milliseconds since 1970, UTC.
         "CREATE TABLE words ("
         // Never reused: an undone delete gets its own id back.
         "  id INTEGER PRIMARY KEY AUTOINCREMENT,"
         "  key TEXT NOT NULL UNIQUE,"
         "  explanation TEXT NOT NULL DEFAULT '',"
         "  phonetic TEXT NOT NULL DEFAULT '',"
         "  example TEXT NOT NULL DEFAULT '',"
         "  source TEXT NOT NULL DEFAULT '',"
         "  added_at INTEGER NOT NULL"
         ");"
         "CREATE TABLE cards ("
         "  word_id INTEGER PRIMARY KEY,"
         "  due INTEGER NOT NULL,"
         "  stability REAL NOT NULL DEFAULT 0,"
         "  difficulty REAL NOT NULL DEFAULT 0,"
         "  scheduled_days REAL NOT NULL DEFAULT 0,"
         "  reps INTEGER NOT NULL DEFAULT 0,"
         "  lapses INTEGER NOT NULL DEFAULT 0,"
         "  state INTEGER NOT NULL DEFAULT 0,"  // 0 new, 1 learning, 2 review, 3 relearning
         "  step INTEGER NOT NULL DEFAULT 0,"
         "  last_review INTEGER"                // null: never reviewed
         ");"
         "CREATE INDEX cards_by_due ON cards (due);"
         "CREATE TABLE review_log ("
         "  id INTEGER PRIMARY KEY,"
         "  word_id INTEGER NOT NULL,"
         "  reviewed_at INTEGER NOT NULL,"
         "  grade INTEGER NOT NULL,"  // 1 again, 2 hard, 3 good, 4 easy
         "  state_before INTEGER NOT NULL,"
         "  elapsed_days REAL NOT NULL,"
         "  scheduled_days REAL NOT NULL,"
         "  stability_before REAL NOT NULL,"
         "  difficulty_before REAL NOT NULL,"
         "  stability_after REAL NOT NULL,"
         "  difficulty_after REAL NOT NULL"
         ");"
         "CREATE INDEX review_log_by_word ON review_log (word_id);"},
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

bool LearnerStore::beginWrite() {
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
    return true;
}

bool LearnerStore::endWrite(bool ok) {
    if (ok && db_->exec("COMMIT")) {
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

void LearnerStore::failRead() {
    const int c = db_ ? db_->code() : sql::CantOpen;
    failWith(c == sql::Busy || c == sql::Locked ? StoreProblem::Locked : StoreProblem::Damaged);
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
