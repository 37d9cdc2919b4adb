/*
 * Connects stored CardState values to the fsrs scheduler and steps a review through due words.
 * scheduleCard converts a card to the scheduler's form, reviews it with a clamped grade, converts
 * the result back and optionally fills the answer's log row. ReviewSession asks the store for the
 * soonest due word, schedules each answer and writes card and log in one store call. Any store
 * failure sets failed_, which stays set for the session's life.
 */
#include "reviewsession.h"

#include "clock.h"
#include "fsrs.h"

namespace worvel {

namespace {

// Milliseconds per day, so elapsed time in the log comes out as fractional days.
constexpr double kMsPerDay = 24.0 * 60 * 60 * 1000;

fsrs::Card toScheduler(const CardState& c) {
    fsrs::Card card;
    // The stored state is clamped to 0..3 so an out-of-range value still maps to a valid scheduler
    // state.
    card.state = static_cast<fsrs::State>(qBound(0, c.state, 3));
    card.stability = c.stability;
    card.difficulty = c.difficulty;
    card.step = c.step;
    card.reps = c.reps;
    card.lapses = c.lapses;
    // A New card keeps the scheduler's default due and lastReview values.
    if (card.state != fsrs::State::New) {
        card.due = c.due.toUTC();
        card.lastReview = c.lastReview.isValid() ? c.lastReview.toUTC() : QDateTime();
    }
    card.scheduledDays = qint64(c.scheduledDays);
    return card;
}

}  // namespace

CardState scheduleCard(const CardState& before, int grade, const QDateTime& now,
                       ReviewRecord* log) {
    // The grade is clamped to 1..4 before the scheduler sees it, so 0 acts as 1 and 7 as 4. The
    // log still records the grade as given.
    const fsrs::Card after = fsrs::review(
        toScheduler(before), static_cast<fsrs::Rating>(qBound(1, grade, 4)), now.toUTC());
    CardState c;
    // An invalid due or lastReview from the scheduler falls back to now.
    c.due = after.due.isValid() ? after.due : now;
    c.stability = after.stability;
    c.difficulty = after.difficulty;
    c.scheduledDays = double(after.scheduledDays);
    c.reps = after.reps;
    c.lapses = after.lapses;
    c.state = int(after.state);
    c.step = after.step;
    c.lastReview = after.lastReview.isValid() ? after.lastReview : now;
    if (log) {
        log->at = now;
        log->grade = grade;
        log->stateBefore = before.state;
        // Elapsed time since the last review is in fractional days and never negative. For
        // example, 36 hours gives 1.5. A card never reviewed logs 0.
        log->elapsedDays = before.lastReview.isValid()
                               ? qMax(0.0, double(before.lastReview.msecsTo(now)) / kMsPerDay)
                               : 0.0;
        log->scheduledDays = c.scheduledDays;
        log->stabilityBefore = before.stability;
        log->difficultyBefore = before.difficulty;
        log->stabilityAfter = c.stability;
        log->difficultyAfter = c.difficulty;
    }
    return c;
}

ReviewSession::ReviewSession(LearnerStore& store, const Clock& clock, QDateTime until)
    : store_(store), clock_(clock), until_(std::move(until)) {}

bool ReviewSession::next() {
    // current_ is cleared first, so hasCard is false if the store fails.
    current_ = WordRecord{};
    // Looking only up to the earlier of now and until_ keeps words due later today from showing
    // early, and stops at the day's end if the session runs past it.
    const std::optional<WordRecord> w = store_.nextDue(qMin(clock_.now(), until_));
    if (!w) {
        failed_ = true;
        return false;
    }
    current_ = *w;
    // A record with id 0 means nothing is due, so hasCard gives the result.
    return hasCard();
}

bool ReviewSession::answer(int grade) {
    if (!hasCard()) {
        return false;
    }
    ReviewRecord log;
    const CardState after = scheduleCard(current_.card, grade, clock_.now(), &log);
    // On a store failure, neither the current card nor the answered count changes.
    if (!store_.recordReview(current_.id, after, log)) {
        failed_ = true;
        return false;
    }
    current_.card = after;
    ++answered_;
    return true;
}

std::optional<WordRecord> ReviewSession::later() {
    // Unlike next, this looks up to until_, so it finds words that are due later today but not
    // yet.
    std::optional<WordRecord> w = store_.nextDue(until_);
    if (!w) {
        failed_ = true;
    }
    return w;
}

std::optional<int> ReviewSession::remaining() {
    std::optional<int> n = store_.dueCount(until_);
    if (!n) {
        failed_ = true;
    }
    return n;
}

}  // namespace worvel
