#pragma once
// The learner's side as the windows reach it through AppContext: the store,
// opened the first time a window needs it (never at start), and the one box
// that says when it cannot be used. After that box the learner features
// stay off for the rest of the run; the rest of Worvel goes on as before.

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>
#include <optional>

#include "learnerstore.h"

class QWidget;

namespace worvel {

class Clock;
class Dialogs;

class Learner {
public:
    // Cheap: nothing is loaded or opened. An empty path: the default place.
    Learner(Dialogs& dialogs, const Clock& clock, QString path = {});
    ~Learner();

    // The store, opened on the first call; null when it cannot be used in
    // this run (told once, in a box over parent).
    LearnerStore* store(QWidget* parent);
    // False once the store has failed in this run.
    bool available() const { return !off_; }
    const Clock& clock() const { return clock_; }

    // A lookup that found its word, by the key that answered, at this
    // moment. Written once the event loop turns again, so that the answer
    // is painted before the store is opened and written; reading or
    // clearing the history, and the end of the Learner, write it first.
    void recordLookup(QWidget* parent, const QString& word);
    // Newest first; empty when there are none or the store is off.
    QList<LookupRecord> recentLookups(QWidget* parent);
    void clearLookups(QWidget* parent);

    // The word book. A store that fails here costs the one box above.
    WordAddOutcome addWord(QWidget* parent, const WordRecord& word);
    // Words due by the end of today; nullopt when the store is off.
    std::optional<int> dueToday(QWidget* parent);
    // The last moment of today, by the clock: what "due today" means.
    QDateTime endOfToday() const;
    // For windows that use the store directly: one of its calls failed.
    void storeFailed(QWidget* parent) { turnOff(parent); }

private:
    void turnOff(QWidget* parent);
    // tell: a store that fails says so in its one box.
    void writeLookups(bool tell);

    Dialogs& dialogs_;
    const Clock& clock_;
    std::unique_ptr<LearnerStore> store_;
    bool off_ = false;
    struct PendingLookup {
        QString word;
        QDateTime at;
    };
    QList<PendingLookup> pending_;
    QPointer<QWidget> pendingParent_;
    QObject writeContext_;  // the queued write goes with the Learner
};

}  // namespace worvel
