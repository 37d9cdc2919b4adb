#pragma once
// The word book's review scheduler: FSRS-6 with its published default
// parameters, written as a pure function of (card, grade, time) so it can be
// checked step by step against the reference scheduler's own numbers.

#include <QDateTime>
#include <QList>

namespace worvel::fsrs {

enum class Rating { Again = 1, Hard = 2, Good = 3, Easy = 4 };
enum class State { New = 0, Learning = 1, Review = 2, Relearning = 3 };

struct Card {
    State state = State::New;
    double stability = 0;
    double difficulty = 0;
    int step = 0;  // learning/relearning step index
    int reps = 0;
    int lapses = 0;
    QDateTime due;         // UTC; invalid for a new card (due now)
    QDateTime lastReview;  // UTC; invalid for a new card
    qint64 scheduledDays = 0;
};

struct Parameters {
    // FSRS-6's published defaults (21 weights). Fitted weights may be set;
    // missing ones come from these, and each is held to its valid range.
    QList<double> w{0.212,  1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194,
                    0.001,  1.8722, 0.1666, 0.796,  1.4835, 0.0614, 0.2629,
                    1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542};
    double requestRetention = 0.9;
    qint64 maximumInterval = 36500;  // days
    // Off: the same grades always give the same dates, which reviews and
    // tests both rely on. On: the interval is drawn within the reference's
    // fuzz range, seeded by the review's time.
    bool enableFuzz = false;
    // Off: no learning steps, every grade schedules whole days.
    bool enableShortTerm = true;
    QList<int> learningSteps{1, 10};  // minutes
    QList<int> relearningSteps{10};   // minutes
};

// Pure: the card after rating it at now (any time zone; the result is in
// UTC). An invalid now changes nothing.
Card review(const Card& card, Rating rating, const QDateTime& now, const Parameters& p = {});

// Chance of recall at now (for sorting / display); 0 for a card never reviewed.
double retrievability(const Card& card, const QDateTime& now, const Parameters& p = {});

}  // namespace worvel::fsrs
