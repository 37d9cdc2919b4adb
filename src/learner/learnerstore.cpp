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

namespace {

qint64 msOf(const QDateTime& t) {
    return t.isValid() ? t.toMSecsSinceEpoch() : 0;
}

const char* const kWordColumns =
    "SELECT w.id, w.key, w.explanation, w.phonetic, w.example, w.source, w.added_at,"
    " c.due, c.stability, c.difficulty, c.scheduled_days, c.reps, c.lapses, c.state,"
    " c.last_review, c.step FROM words w JOIN cards c ON c.word_id = w.id ";

// Kept in UTC: ten thousand words are compared and sorted without a time
// zone lookup each; the windows turn them into local time where shown.
QDateTime utcTime(qint64 ms) {
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
}

WordRecord wordFrom(const sql::Statement& s) {
    WordRecord w;
    w.id = s.int64(0);
    w.key = s.text(1);
    w.explanation = s.text(2);
    w.phonetic = s.text(3);
    w.example = s.text(4);
    w.source = s.text(5);
    w.addedAt = utcTime(s.int64(6));
    w.card.due = utcTime(s.int64(7));
    w.card.stability = s.real(8);
    w.card.difficulty = s.real(9);
    w.card.scheduledDays = s.real(10);
    w.card.reps = int(s.int64(11));
    w.card.lapses = int(s.int64(12));
    w.card.state = int(s.int64(13));
    if (!s.isNull(14)) {
        w.card.lastReview = utcTime(s.int64(14));
    }
    w.card.step = int(s.int64(15));
    return w;
}

bool writeCard(sql::Database& db, qint64 wordId, const CardState& c) {
    sql::Statement put(db,
                       "INSERT OR REPLACE INTO cards (word_id, due, stability, difficulty,"
                       " scheduled_days, reps, lapses, state, last_review, step)"
                       " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)");
    put.bind(1, wordId)
        .bind(2, msOf(c.due))
        .bind(3, c.stability)
        .bind(4, c.difficulty)
        .bind(5, c.scheduledDays)
        .bind(6, qint64(c.reps))
        .bind(7, qint64(c.lapses))
        .bind(8, qint64(c.state))
        .bind(10, qint64(c.step));
    if (c.lastReview.isValid()) {
        put.bind(9, c.lastReview.toMSecsSinceEpoch());
    } else {
        put.bindNull(9);
    }
    return put.run();
}

bool writeReview(sql::Database& db, const ReviewRecord& r) {
    sql::Statement log(db,
                       "INSERT INTO review_log (word_id, reviewed_at, grade, state_before,"
                       " elapsed_days, scheduled_days, stability_before, difficulty_before,"
                       " stability_after, difficulty_after)"
                       " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)");
    return log.bind(1, r.wordId)
        .bind(2, msOf(r.at))
        .bind(3, qint64(r.grade))
        .bind(4, qint64(r.stateBefore))
        .bind(5, r.elapsedDays)
        .bind(6, r.scheduledDays)
        .bind(7, r.stabilityBefore)
        .bind(8, r.difficultyBefore)
        .bind(9, r.stabilityAfter)
        .bind(10, r.difficultyAfter)
        .run();
}

}  // namespace

void LearnerStore::failRead() {
    const int c = db_ ? db_->code() : sql::CantOpen;
    failWith(c == sql::Busy || c == sql::Locked ? StoreProblem::Locked : StoreProblem::Damaged);
}

bool LearnerStore::insertWord(const WordRecord& w, bool keepId, bool* added) {
    sql::Statement add(*db_,
                       keepId ? "INSERT OR IGNORE INTO words (key, explanation, phonetic, example,"
                                " source, added_at, id) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)"
                              : "INSERT INTO words (key, explanation, phonetic, example, source,"
                                " added_at) VALUES (?1, ?2, ?3, ?4, ?5, ?6)"
                                " ON CONFLICT (key) DO NOTHING");
    add.bind(1, w.key.trimmed())
        .bind(2, w.explanation)
        .bind(3, w.phonetic)
        .bind(4, w.example)
        .bind(5, w.source)
        .bind(6, msOf(w.addedAt));
    if (keepId) {
        add.bind(7, w.id);
    }
    if (!add.run()) {
        return false;
    }
    *added = db_->changes() > 0;
    if (!*added) {
        return true;  // already there: the caller counts it
    }
    CardState card = w.card;
    if (!keepId) {
        // A new word is due at once.
        card = CardState{};
        card.due = w.addedAt;
    }
    return writeCard(*db_, keepId ? w.id : db_->lastInsertId(), card);
}

WordAddOutcome LearnerStore::addWord(const WordRecord& word) {
    if (word.key.trimmed().isEmpty() || !open()) {
        return WordAddOutcome::Failed;
    }
    bool added = false;
    const bool ok = inTransaction([&] {
        return insertWord(word, false, &added);
    });
    return !ok ? WordAddOutcome::Failed : added ? WordAddOutcome::Added : WordAddOutcome::AlreadyThere;
}

std::optional<QList<WordRecord>> LearnerStore::words(WordOrder order) {
    if (!open()) {
        return std::nullopt;
    }
    QByteArray query(kWordColumns);
    switch (order) {
        case WordOrder::Added:
            query += "ORDER BY w.added_at DESC, w.id DESC";
            break;
        case WordOrder::Due:
            query += "ORDER BY c.due, w.id";
            break;
        case WordOrder::Alphabet:
            query += "ORDER BY lower(w.key), w.key";
            break;
    }
    sql::Statement rows(*db_, query.constData());
    QList<WordRecord> out;
    int rc;
    while ((rc = rows.step()) == sql::Row) {
        out.append(wordFrom(rows));
    }
    if (rc != sql::Done) {
        failRead();
        return std::nullopt;
    }
    return out;
}

std::optional<WordRecord> LearnerStore::readWord(const char* where, const QString& text,
                                                 qint64 number) {
    if (!open()) {
        return std::nullopt;
    }
    sql::Statement row(*db_, (QByteArray(kWordColumns) + where).constData());
    row.bind(1, text).bind(2, number);
    const int rc = row.step();
    if (rc == sql::Row) {
        return wordFrom(row);
    }
    if (rc != sql::Done) {
        failRead();
        return std::nullopt;
    }
    return WordRecord{};
}

std::optional<WordRecord> LearnerStore::word(const QString& key) {
    return readWord("WHERE w.key = ?1 AND ?2 = 0", key, 0);
}

std::optional<WordRecord> LearnerStore::nextDue(const QDateTime& until) {
    return readWord("WHERE ?1 = '' AND c.due <= ?2 ORDER BY c.due, w.id LIMIT 1", QString(),
                    msOf(until));
}

std::optional<int> LearnerStore::dueCount(const QDateTime& until) {
    if (!open()) {
        return std::nullopt;
    }
    sql::Statement count(*db_, "SELECT count(*) FROM cards WHERE due <= ?1");
    count.bind(1, msOf(until));
    if (count.step() != sql::Row) {
        failRead();
        return std::nullopt;
    }
    return int(count.int64(0));
}

std::optional<QList<ReviewRecord>> LearnerStore::reviews(qint64 wordId) {
    if (!open()) {
        return std::nullopt;
    }
    sql::Statement rows(*db_,
                        "SELECT word_id, reviewed_at, grade, state_before, elapsed_days,"
                        " scheduled_days, stability_before, difficulty_before, stability_after,"
                        " difficulty_after FROM review_log WHERE word_id = ?1 ORDER BY id");
    rows.bind(1, wordId);
    QList<ReviewRecord> out;
    int rc;
    while ((rc = rows.step()) == sql::Row) {
        ReviewRecord r;
        r.wordId = rows.int64(0);
        r.at = utcTime(rows.int64(1));
        r.grade = int(rows.int64(2));
        r.stateBefore = int(rows.int64(3));
        r.elapsedDays = rows.real(4);
        r.scheduledDays = rows.real(5);
        r.stabilityBefore = rows.real(6);
        r.difficultyBefore = rows.real(7);
        r.stabilityAfter = rows.real(8);
        r.difficultyAfter = rows.real(9);
        out.append(r);
    }
    if (rc != sql::Done) {
        failRead();
        return std::nullopt;
    }
    return out;
}

std::optional<DeletedWord> LearnerStore::deleteWord(qint64 id) {
    if (!open()) {
        return std::nullopt;
    }
    DeletedWord gone;
    // Read inside the transaction, so what is kept for the undo is exactly
    // what was deleted.
    const bool ok = inTransaction([&] {
        sql::Statement row(*db_, (QByteArray(kWordColumns) + "WHERE w.id = ?1").constData());
        row.bind(1, id);
        const int rc = row.step();
        if (rc == sql::Row) {
            gone.word = wordFrom(row);
        } else if (rc != sql::Done) {
            return false;
        }
        sql::Statement log(*db_,
                           "SELECT reviewed_at, grade, state_before, elapsed_days,"
                           " scheduled_days, stability_before, difficulty_before,"
                           " stability_after, difficulty_after FROM review_log"
                           " WHERE word_id = ?1 ORDER BY id");
        log.bind(1, id);
        int lrc;
        while ((lrc = log.step()) == sql::Row) {
            gone.log.append({id, utcTime(log.int64(0)), int(log.int64(1)),
                             int(log.int64(2)), log.real(3), log.real(4), log.real(5),
                             log.real(6), log.real(7), log.real(8)});
        }
        if (lrc != sql::Done) {
            return false;
        }
        for (const char* sqlText : {"DELETE FROM review_log WHERE word_id = ?1",
                                    "DELETE FROM cards WHERE word_id = ?1",
                                    "DELETE FROM words WHERE id = ?1"}) {
            sql::Statement del(*db_, sqlText);
            if (!del.bind(1, id).run()) {
                return false;
            }
        }
        return true;
    });
    if (!ok) {
        return std::nullopt;
    }
    return gone;
}

bool LearnerStore::restoreWord(const DeletedWord& deleted) {
    if (!open()) {
        return false;
    }
    if (deleted.word.id == 0) {
        return true;  // nothing was deleted
    }
    return inTransaction([&] {
        bool added = false;
        if (!insertWord(deleted.word, true, &added)) {
            return false;
        }
        if (!added) {
            return true;  // added again since: that one stays
        }
        for (const ReviewRecord& r : deleted.log) {
            if (!writeReview(*db_, r)) {
                return false;
            }
        }
        return true;
    });
}

bool LearnerStore::setExplanation(qint64 id, const QString& explanation) {
    if (!open()) {
        return false;
    }
    return inTransaction([&] {
        sql::Statement set(*db_, "UPDATE words SET explanation = ?2 WHERE id = ?1");
        return set.bind(1, id).bind(2, explanation).run();
    });
}

bool LearnerStore::recordReview(qint64 wordId, const CardState& after,
                                const ReviewRecord& review) {
    if (!open()) {
        return false;
    }
    return inTransaction([&] {
        ReviewRecord r = review;
        r.wordId = wordId;
        return writeCard(*db_, wordId, after) && writeReview(*db_, r);
    });
}

std::optional<ImportCount> LearnerStore::importWords(const QList<WordRecord>& words) {
    if (!open()) {
        return std::nullopt;
    }
    ImportCount count;
    const bool ok = inTransaction([&] {
        for (const WordRecord& w : words) {
            if (w.key.trimmed().isEmpty()) {
                ++count.skipped;
                continue;
            }
            bool added = false;
            if (!insertWord(w, false, &added)) {
                return false;
            }
            ++(added ? count.added : count.skipped);
        }
        return true;
    });
    if (!ok) {
        return std::nullopt;
    }
    return count;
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
