#pragma once
// The learner's own records (for now the lookup history; the word book and
// reviews join it) in one SQLite file, by default learner.sqlite in the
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

private:
    bool openFile();
    bool upgrade(int from);
    bool makeCopy(int from);
    bool failWith(StoreProblem p);
    // Runs fn inside one write transaction; rolls back when it fails.
    template <class Fn>
    bool inTransaction(Fn fn);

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
