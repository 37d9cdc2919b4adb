#pragma once
// A review session's rules, apart from its window: the soonest due word
// first, each answer scheduled and stored at once (card and log row in one
// transaction), so a session can be left, or killed, at any moment and
// goes on where it stopped.

#include <QDateTime>
#include <optional>

#include "learnerstore.h"

namespace worvel {

class Clock;

// The card after grade (1 忘记 … 4 简单) at now, and the answer's log row.
CardState scheduleCard(const CardState& before, int grade, const QDateTime& now,
                       ReviewRecord* log);

class ReviewSession {
public:
    // Words due by now are reviewed; until (the end of today) bounds what
    // counts as still to do today.
    ReviewSession(LearnerStore& store, const Clock& clock, QDateTime until);

    // Moves to the soonest word due by now; false when none is due or the
    // store failed (failed() tells which).
    bool next();
    bool hasCard() const { return current_.id != 0; }
    const WordRecord& current() const { return current_; }
    // Grades the current word and stores the result; false when the store
    // failed. The caller moves on with next().
    bool answer(int grade);
    // Answers given in this session.
    int answered() const { return answered_; }
    // Words still due today, now or later; nullopt when the store failed.
    std::optional<int> remaining();
    // The next word due later today (a learning step); id 0 when none is.
    std::optional<WordRecord> later();
    bool failed() const { return failed_; }

private:
    LearnerStore& store_;
    const Clock& clock_;
    QDateTime until_;
    WordRecord current_;
    int answered_ = 0;
    bool failed_ = false;
};

}  // namespace worvel
