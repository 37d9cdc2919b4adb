/*
 * Learner keeps the app's learning data in a LearnerStore that store() opens on demand, and gives
 * the store up for the rest of its life after the first failure, with one warning. Lookups are
 * queued and written together on a later pass of the event loop. Reading or clearing lookups deals
 * with that queue first, and the destructor writes whatever is left without showing a box.
 */
#include "learner.h"

#include <QTimeZone>
#include <QTimer>
#include <QWidget>
#include <utility>

#include "clock.h"
#include "dialogs.h"

namespace worvel {

Learner::Learner(Dialogs& dialogs, const Clock& clock, QString path)
    : dialogs_(dialogs),
      clock_(clock),
      store_(std::make_unique<LearnerStore>(path.isEmpty() ? LearnerStore::defaultPath()
                                                           : std::move(path))) {}

Learner::~Learner() {
    // Lookups of the last moment: kept without a box, as nothing is shown
    // any more.
    writeLookups(false);
}

void Learner::turnOff(QWidget* parent) {
    // Once off, the warning is not shown again and every later store() call returns null.
    if (off_) {
        return;
    }
    off_ = true;
    dialogs_.hint(parent, store_->problemText(), BoxIcon::Warning);
}

LearnerStore* Learner::store(QWidget* parent) {
    if (off_) {
        return nullptr;
    }
    if (!store_->open()) {
        turnOff(parent);
        return nullptr;
    }
    return store_.get();
}

void Learner::recordLookup(QWidget* parent, const QString& word) {
    if (word.isEmpty()) {
        return;
    }
    if (off_) {
        return;
    }
    pending_.append({word, clock_.now()});
    pendingParent_ = parent;
    // Only the first lookup of a batch schedules the write, and later ones join the queue. The
    // timer is tied to writeContext_, so it is dropped if that object is gone.
    if (pending_.size() == 1) {
        QTimer::singleShot(0, &writeContext_, [this] { writeLookups(true); });
    }
}

void Learner::writeLookups(bool tell) {
    // The queue is emptied before writing, so lookups recorded during the write start a new batch.
    const QList<PendingLookup> lookups = std::exchange(pending_, {});
    if (lookups.isEmpty()) {
        return;
    }
    QWidget* parent = pendingParent_.data();
    // With tell false the store is opened without turning the learner off or warning.
    LearnerStore* s = tell ? store(parent) : (!off_ && store_->open() ? store_.get() : nullptr);
    if (!s) {
        return;
    }
    for (const PendingLookup& p : lookups) {
        // The first row that fails ends the batch, and the rows after it are dropped.
        if (!s->recordLookup(p.word, p.at)) {
            if (tell) {
                turnOff(parent);
            }
            return;
        }
    }
}

QList<LookupRecord> Learner::recentLookups(QWidget* parent) {
    // Queued lookups are written first so that the list includes them.
    writeLookups(true);
    if (LearnerStore* s = store(parent)) {
        if (std::optional<QList<LookupRecord>> rows = s->recentLookups()) {
            return *rows;
        }
        turnOff(parent);
    }
    return {};
}

void Learner::clearLookups(QWidget* parent) {
    // Queued lookups are dropped as well, so they are not written after the clear.
    pending_.clear();
    if (LearnerStore* s = store(parent); s && !s->clearLookups()) {
        turnOff(parent);
    }
}

WordAddOutcome Learner::addWord(QWidget* parent, const WordRecord& word) {
    LearnerStore* s = store(parent);
    if (!s) {
        return WordAddOutcome::Failed;
    }
    const WordAddOutcome out = s->addWord(word);
    // A failure turns the learner off only when the store is no longer open; otherwise it stays
    // on.
    if (out == WordAddOutcome::Failed && !s->isOpen()) {
        turnOff(parent);
    }
    return out;
}

QDateTime Learner::endOfToday() const {
    const QDateTime now = clock_.now();
    // This is the last millisecond of today in the clock's time zone, so cards due at any time
    // today are counted.
    return QDateTime(now.date(), QTime(23, 59, 59, 999), now.timeZone());
}

std::optional<int> Learner::dueToday(QWidget* parent) {
    if (LearnerStore* s = store(parent)) {
        if (std::optional<int> n = s->dueCount(endOfToday())) {
            return n;
        }
        turnOff(parent);
    }
    return std::nullopt;
}

}  // namespace worvel
