#pragma once
// The learner's own records (the lookup history, the word book and its
// reviews) in one SQLite file, by default learner.sqlite in the
// user's data folder (~/.local/share/worvel). Written in WAL mode, one
// transaction per user action, so a kill loses at most the action under
// way.
//
// Opening checks the file (integrity_check) and brings its schema up to
// the newest version by numbered steps, each in its own transaction, after
// a copy of the file has been made beside it. A file that is damaged,
// locked by another program, written by a newer Worvel or not ours is
// left exactly as it is: the store stays closed and says why.

#include <QDateTime>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

namespace worvel {

namespace sql {
class Database;
}

// One step of the schema: the SQL that brings it from version - 1 to
// version. A later feature appends its own step; earlier steps never change.
struct SchemaStep {
    int version;
    const char* sql;
};
// The steps of this build, in order.
QList<SchemaStep> learnerSchema();

struct LookupRecord {
    QString word;
    QDateTime at;
    bool operator==(const LookupRecord&) const = default;
};

// A word's review state, as the scheduler keeps it. state: 0 new,
// 1 learning, 2 review, 3 relearning. A new card is due when it is added.
struct CardState {
    QDateTime due;
    double stability = 0;
    double difficulty = 0;
    double scheduledDays = 0;
    int reps = 0;
    int lapses = 0;
    int state = 0;
    int step = 0;  // the learning or relearning step reached
    QDateTime lastReview;  // invalid: never reviewed
    bool operator==(const CardState&) const = default;
};

// One entry of the word book. key is the word as the dictionary spells it;
// the explanation is the one it had when it was added (editable later).
struct WordRecord {
    qint64 id = 0;
    QString key;
    QString explanation;
    QString phonetic;
    QString example;
    QString source;  // the page, or the book file and place
    QDateTime addedAt;
    CardState card;
    bool operator==(const WordRecord&) const = default;
};

// One answer in a review, kept so the scheduler's parameters can be
// fitted to the learner later. grade: 1 忘记, 2 困难, 3 良好, 4 简单.
struct ReviewRecord {
    qint64 wordId = 0;
    QDateTime at;
    int grade = 0;
    int stateBefore = 0;
    double elapsedDays = 0;
    double scheduledDays = 0;
    double stabilityBefore = 0;
    double difficultyBefore = 0;
    double stabilityAfter = 0;
    double difficultyAfter = 0;
    bool operator==(const ReviewRecord&) const = default;
};

// A deleted word with everything that went with it, so the delete can be
// undone exactly.
struct DeletedWord {
    WordRecord word;
    QList<ReviewRecord> log;
};

enum class WordOrder { Added, Due, Alphabet };
enum class WordAddOutcome { Added, AlreadyThere, Failed };

struct ImportCount {
    int added = 0;
    int skipped = 0;  // already in the book, or without a key
};

enum class StoreProblem {
    None,
    NoLibrary,
    NoFolder,
    NotAFile,
    Damaged,
    Locked,
    Newer,
    Foreign,
    CopyFailed,
    UpgradeFailed,
    WriteFailed
};

class LearnerStore {
public:
    static constexpr int kHistoryLimit = 200;

    // Nothing is opened here.
    explicit LearnerStore(QString path, QList<SchemaStep> schema = learnerSchema());
    ~LearnerStore();

    // learner.sqlite in QStandardPaths::AppDataLocation.
    static QString defaultPath();

    // Opens the file the first time it is called, creating it when it is
    // not there; true when the store can be used. After a failure it stays
    // closed: problem() says why, and nothing more is tried.
    bool open();
    bool isOpen() const;
    StoreProblem problem() const { return problem_; }
    // What happened, for the user (Chinese, naming the file).
    QString problemText() const;
    QString path() const { return path_; }
    // The copy made before the last schema step; empty when none was made.
    QString copyBeforeUpgrade() const { return copy_; }
    int schemaVersion() const { return version_; }

    // How long a write waits for another program that holds the file.
    void setBusyTimeout(int ms) { busyMs_ = ms; }

    // The history. Recording a word already listed moves it to the top;
    // only the newest kHistoryLimit words are kept. False (and closed, with
    // problem() set) when the file could not be written.
    bool recordLookup(const QString& word, const QDateTime& at);
    // Newest first; nullopt when the file could not be read.
    std::optional<QList<LookupRecord>> recentLookups();
    bool clearLookups();

    // The word book. Each write is one transaction; a failure closes the
    // store as above. A word whose key is already there is not touched.
    WordAddOutcome addWord(const WordRecord& word);
    // Every word, in the order asked (newest added first; soonest due
    // first; alphabetically, case folded).
    std::optional<QList<WordRecord>> words(WordOrder order = WordOrder::Added);
    // The word with this key; a record with id 0 when there is none.
    std::optional<WordRecord> word(const QString& key);
    std::optional<DeletedWord> deleteWord(qint64 id);
    // Puts a deleted word back with its id, card and reviews.
    bool restoreWord(const DeletedWord& deleted);
    bool setExplanation(qint64 id, const QString& explanation);
    // Words due at or before until.
    std::optional<int> dueCount(const QDateTime& until);
    // The soonest due word due at or before until; id 0 when none is.
    std::optional<WordRecord> nextDue(const QDateTime& until);
    // The card's new state and the answer's log row, in one transaction:
    // after a kill either both are there or neither is.
    bool recordReview(qint64 wordId, const CardState& after, const ReviewRecord& review);
    std::optional<QList<ReviewRecord>> reviews(qint64 wordId);
    // Many words in one transaction; keys already there are skipped.
    std::optional<ImportCount> importWords(const QList<WordRecord>& words);

private:
    std::optional<WordRecord> readWord(const char* where, const QString& text, qint64 number);
    bool insertWord(const WordRecord& word, bool keepId, bool* added);
    void failRead();
    bool openFile();
    bool upgrade(int from);
    bool makeCopy(int from);
    bool failWith(StoreProblem p);
    // Runs fn inside one write transaction; rolls back when it fails.
    template <class Fn>
    bool inTransaction(Fn fn) {
        return beginWrite() && endWrite(fn());
    }
    // inTransaction's two ends, out of line so this header needs no SQLite.
    bool beginWrite();
    bool endWrite(bool ok);

    QString path_;
    QList<SchemaStep> schema_;
    std::unique_ptr<sql::Database> db_;
    bool tried_ = false;
    StoreProblem problem_ = StoreProblem::None;
    QString detail_;
    QString copy_;
    int version_ = 0;
    int busyMs_ = 2000;
};

}  // namespace worvel
