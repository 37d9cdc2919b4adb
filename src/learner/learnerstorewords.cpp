// The word book's part of the learner store: the words, their review cards
// and the log of every answer.

#include "learnerstore.h"

#include "sqlite.h"

namespace worvel {

namespace {

// An invalid time is stored as 0, the start of 1970, so a card without a due time counts as due
// for any until after 1970.
qint64 msOf(const QDateTime& t) {
    return t.isValid() ? t.toMSecsSinceEpoch() : 0;
}

// The column order here is the index order wordFrom reads. The trailing space lets each caller
// append its WHERE or ORDER BY, and the inner join leaves out any word without a card row.
const char* const kWordColumns =
    "SELECT w.id, w.key, w.explanation, w.phonetic, w.example, w.source, w.added_at,"
    " c.due, c.stability, c.difficulty, c.scheduled_days, c.reps, c.lapses, c.state,"
    " c.last_review, c.step FROM words w JOIN cards c ON c.word_id = w.id ";

// Kept in UTC: ten thousand words are compared and sorted without a time
// zone lookup each; the windows turn them into local time where shown.
QDateTime utcTime(qint64 ms) {
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
}

// Reads a kWordColumns row by position, so a change to that select must move these indices with
// it. Times come back in UTC; a null last_review leaves lastReview invalid.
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

// word_id is the cards table's primary key, so INSERT OR REPLACE writes a new card or replaces
// every column of the existing one; adding, restoring and reviewing all use it.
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
    // last_review is the one nullable column: an invalid time goes in as NULL, which wordFrom
    // turns back into an invalid time.
    if (c.lastReview.isValid()) {
        put.bind(9, c.lastReview.toMSecsSinceEpoch());
    } else {
        put.bindNull(9);
    }
    return put.run();
}

// The row's id is left to SQLite, and that id is the order reviews() and deleteWord read the log
// back in.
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

// A new word lets AUTOINCREMENT pick its id and skips only a clash on key; a restored word
// (keepId) asks for its old id and ignores a clash on key or id. Either way the key is stored
// trimmed, so " cat " and "cat" are one word.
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
    // A new word's card starts from defaults, due at addedAt, whatever card the caller passed; a
    // restored word keeps its card as it was.
    if (!keepId) {
        // A new word is due at once.
        card = CardState{};
        card.due = w.addedAt;
    }
    return writeCard(*db_, keepId ? w.id : db_->lastInsertId(), card);
}

// A key that is empty after trimming fails before the file is opened. A key already in the book
// gives AlreadyThere and leaves that word's card and explanation untouched.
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
            // w.key breaks ties after lower(), so "Apple" and "apple" always come out in the same
            // order.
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

// Shared by word() and nextDue(): where is appended to kWordColumns and uses ?1 for text and ?2
// for number; only the first row is read. No row gives a WordRecord with id 0, an error gives
// nullopt with the store closed.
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
    // The key is matched exactly, not trimmed; ?2 is bound to 0 so its test always holds and only
    // the key decides.
    return readWord("WHERE w.key = ?1 AND ?2 = 0", key, 0);
}

std::optional<WordRecord> LearnerStore::nextDue(const QDateTime& until) {
    // Same order as WordOrder::Due, soonest first with ties broken by id, so this is the head of
    // that list cut off at until.
    return readWord("WHERE ?1 = '' AND c.due <= ?2 ORDER BY c.due, w.id LIMIT 1", QString(),
                    msOf(until));
}

std::optional<int> LearnerStore::dueCount(const QDateTime& until) {
    if (!open()) {
        return std::nullopt;
    }
    sql::Statement count(*db_, "SELECT count(*) FROM cards WHERE due <= ?1");
    count.bind(1, msOf(until));
    // count(*) always yields one row, so getting none means the read failed.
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

// An id not in the book still succeeds: nothing is deleted and the DeletedWord's word has id 0,
// which restoreWord treats as nothing to undo.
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
            // wordId is set to the deleted id, so the undo writes the log back under that same
            // word.
            gone.log.append({id, utcTime(log.int64(0)), int(log.int64(1)),
                             int(log.int64(2)), log.real(3), log.real(4), log.real(5),
                             log.real(6), log.real(7), log.real(8)});
        }
        if (lrc != sql::Done) {
            return false;
        }
        // All three deletes share the transaction: if any fails, endWrite rolls everything back
        // and the store closes.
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
    // The word goes back with its old id, which AUTOINCREMENT has not handed out since. If its key
    // was added again meanwhile, the insert is ignored, the newer word stays and the old reviews
    // are not written.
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

// An id with no word changes no row and still returns true.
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
        // The log row takes its wordId from the argument, not from review, so card and log always
        // name the same word.
        ReviewRecord r = review;
        r.wordId = wordId;
        return writeCard(*db_, wordId, after) && writeReview(*db_, r);
    });
}

// One transaction for all: a failed insert rolls back every word and gives nullopt, not a partial
// count. Example: "cat", "  ", "cat", "dog" into an empty book gives added 2, skipped 2, the
// second cat clashing with the first.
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

}  // namespace worvel
