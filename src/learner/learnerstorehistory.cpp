// The lookup history's part of the learner store: the newest words looked
// up, each once.

#include "learnerstore.h"

#include "sqlite.h"

namespace worvel {

bool LearnerStore::recordLookup(const QString& word, const QDateTime& at) {
    if (!open()) {
        return false;
    }
    return inTransaction([&] {
        // Removing the word's old row first keeps the word column's UNIQUE rule from failing the
        // insert, and lets the new row take the highest id, which is what puts it at the top.
        sql::Statement drop(*db_, "DELETE FROM lookup_history WHERE word = ?1");
        if (!drop.bind(1, word).run()) {
            return false;
        }
        sql::Statement add(*db_, "INSERT INTO lookup_history (word, looked_up_at) VALUES (?1, ?2)");
        if (!add.bind(1, word).bind(2, at.toMSecsSinceEpoch()).run()) {
            return false;
        }
        // With 200 rows kept, a new word makes 201; this drops every row outside the 200 highest
        // ids, here the single oldest one.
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
    // Anything but Done means the read stopped on an error: failRead closes the store and sets
    // problem().
    if (rc != sql::Done) {
        failRead();
        return std::nullopt;
    }
    return out;
}

bool LearnerStore::clearLookups() {
    if (!open()) {
        return false;
    }
    // Every row goes in one transaction, so a failed clear rolls back and leaves the history
    // whole.
    return inTransaction([&] { return db_->exec("DELETE FROM lookup_history"); });
}

}  // namespace worvel
