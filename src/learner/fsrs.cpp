#include "fsrs.h"

#include <QCryptographicHash>
#include <algorithm>
#include <array>
#include <cmath>

namespace worvel::fsrs {

namespace {

constexpr double kMinStability = 1e-3;
constexpr double kMaxStability = 36500;
constexpr qint64 kMinutesPerDay = 1440;

// The reference rounds every intermediate to 8 decimals; doing the same
// keeps our numbers equal to its numbers over long review chains.
double round8(double x) { return std::floor(x * 1e8 + 0.5) / 1e8; }
// Half up, as the reference rounds intervals and minutes.
qint64 roundHalfUp(double x) { return static_cast<qint64>(std::floor(x + 0.5)); }

// The weights as the reference uses them: missing ones from the defaults,
// each held to the range it is valid in (w17 and w18 lower with several
// relearning steps, so that those steps cannot grow stability by
// themselves).
std::array<double, 21> weights(const Parameters& p) {
    static const Parameters defaults;
    static constexpr double lo[21] = {1e-3, 1e-3, 1e-3, 1e-3, 1, 1e-3, 1e-3, 1e-3, 0, 0, 1e-3,
                                      1e-3, 1e-3, 1e-3, 0, 0, 1, 0, 0, 0, 0.1};
    static constexpr double hi[21] = {100, 100, 100, 100, 10, 4, 4, 0.75, 4.5, 0.8, 3.5,
                                      5, 0.25, 0.9, 4, 1, 6, 2, 2, 0.8, 0.8};
    std::array<double, 21> w{};
    for (int i = 0; i < 21; ++i) {
        const double v = i < p.w.size() && std::isfinite(p.w[i]) ? p.w[i] : defaults.w[i];
        w[i] = std::clamp(v, lo[i], hi[i]);
    }
    w[19] = std::max(w[19], p.enableShortTerm ? 0.01 : 0.0);
    const auto relearning = static_cast<int>(p.relearningSteps.size());
    if (relearning > 1) {
        const double value =
            -(std::log(w[11]) + std::log(std::pow(2, w[13]) - 1) + w[14] * 0.3) / relearning;
        const double ceiling = std::clamp(round8(std::sqrt(std::max(value, 0.0))), 0.01, 2.0);
        w[17] = std::min(w[17], ceiling);
        w[18] = std::min(w[18], ceiling);
    }
    return w;
}

struct Model {
    const Parameters& p;
    std::array<double, 21> weight;
    double decay;
    double factor;
    double intervalModifier;

    explicit Model(const Parameters& params) : p(params), weight(weights(params)) {
        decay = -weight[20];
        factor = round8(std::exp(std::log(0.9) / decay) - 1);
        const double retention = std::clamp(p.requestRetention, 0.01, 1.0);
        intervalModifier = round8((std::pow(retention, 1 / decay) - 1) / factor);
    }
    double w(int i) const { return weight[i]; }

    double forgettingCurve(double elapsedDays, double stability) const {
        return round8(std::pow(1 + factor * elapsedDays / stability, decay));
    }
    double initStability(int g) const { return std::max(w(g - 1), 0.1); }
    double initDifficulty(int g) const { return round8(w(4) - std::exp((g - 1) * w(5)) + 1); }
    double nextDifficulty(double d, int g) const {
        const double delta = -w(6) * (g - 3);
        const double next = d + round8(delta * (10 - d) / 9);
        const double reverted = round8(w(7) * initDifficulty(4) + (1 - w(7)) * next);
        return std::clamp(reverted, 1.0, 10.0);
    }
    double recallStability(double d, double s, double r, int g) const {
        const double hardPenalty = g == 2 ? w(15) : 1;
        const double easyBonus = g == 4 ? w(16) : 1;
        const double next = s * (1 + std::exp(w(8)) * (11 - d) * std::pow(s, -w(9)) *
                                         (std::exp((1 - r) * w(10)) - 1) * hardPenalty * easyBonus);
        return round8(std::clamp(next, kMinStability, kMaxStability));
    }
    double forgetStability(double d, double s, double r) const {
        const double next = w(11) * std::pow(d, -w(12)) * (std::pow(s + 1, w(13)) - 1) *
                            std::exp((1 - r) * w(14));
        return round8(std::clamp(next, kMinStability, kMaxStability));
    }
    double shortTermStability(double s, int g) const {
        double sinc = std::pow(s, -w(19)) * std::exp(w(17) * (g - 3 + w(18)));
        if (g >= 2) {
            sinc = std::max(sinc, 1.0);
        }
        return round8(std::clamp(s * sinc, kMinStability, kMaxStability));
    }

    // (difficulty, stability) after grade g, t whole days after the last
    // review; r is the recall chance at that moment.
    std::pair<double, double> nextState(double d, double s, double t, int g, double r) const {
        if (d == 0 && s == 0) {
            return {std::clamp(initDifficulty(g), 1.0, 10.0), initStability(g)};
        }
        // A card read back from a damaged row must not turn into NaN dates.
        d = std::clamp(d, 1.0, 10.0);
        s = std::max(s, kMinStability);
        double newS;
        if (t == 0 && p.enableShortTerm) {
            newS = shortTermStability(s, g);
        } else if (g == 1) {
            const double afterFail = forgetStability(d, s, r);
            const double w17 = p.enableShortTerm ? w(17) : 0;
            const double w18 = p.enableShortTerm ? w(18) : 0;
            const double floor = round8(s / std::exp(w17 * w18));
            newS = std::min(std::max(floor, kMinStability), afterFail);
        } else {
            newS = recallStability(d, s, r, g);
        }
        return {nextDifficulty(d, g), newS};
    }

    qint64 nextInterval(double stability, qint64 elapsedDays, const QDateTime& now, int reps,
                        int salt) const {
        const qint64 maxIvl = std::max<qint64>(1, p.maximumInterval);
        const qint64 ivl = std::min(std::max<qint64>(1, roundHalfUp(stability * intervalModifier)), maxIvl);
        return fuzz(ivl, elapsedDays, now, reps, salt);
    }

    // The reference's fuzz range; the draw within it is our own, seeded by
    // the review's time, so one review always lands on the same day.
    qint64 fuzz(qint64 ivl, qint64 elapsedDays, const QDateTime& now, int reps, int salt) const {
        if (!p.enableFuzz || ivl < 2.5) {
            return ivl;
        }
        struct Range { double start, end, factor; };
        static constexpr Range ranges[] = {{2.5, 7, 0.15}, {7, 20, 0.1}, {20, 1e300, 0.05}};
        double delta = 1;
        for (const Range& r : ranges) {
            delta += r.factor * std::max(std::min<double>(ivl, r.end) - r.start, 0.0);
        }
        const qint64 maxIvl = std::max<qint64>(1, p.maximumInterval);
        const qint64 interval = std::min(ivl, maxIvl);
        qint64 minIvl = std::max<qint64>(2, roundHalfUp(interval - delta));
        const qint64 maxFuzz = std::min(roundHalfUp(interval + delta), maxIvl);
        if (interval > elapsedDays) {
            minIvl = std::max(minIvl, elapsedDays + 1);
        }
        minIvl = std::min(minIvl, maxFuzz);
        const QByteArray seed = QByteArray::number(now.toMSecsSinceEpoch()) + '_' +
                                QByteArray::number(reps) + '_' + QByteArray::number(salt);
        const QByteArray h = QCryptographicHash::hash(seed, QCryptographicHash::Sha256);
        quint64 bits = 0;
        for (int i = 0; i < 8; ++i) {
            bits = (bits << 8) | static_cast<unsigned char>(h[i]);
        }
        const double unit = static_cast<double>(bits >> 11) / 9007199254740992.0;  // [0, 1)
        return static_cast<qint64>(std::floor(unit * (maxFuzz - minIvl + 1) + minIvl));
    }
};

// What each grade from first up to Easy would give, with the intervals kept
// in order whatever the curves say: the lowest grade never waits longer than
// the one above it, and each grade above waits at least a day longer than
// the one below.
struct GradeOutcomes {
    double difficulty[5] = {};
    double stability[5] = {};
    qint64 interval[5] = {};
};

GradeOutcomes orderedOutcomes(const Model& m, const Card& card, int first, double t, double r,
                              const QDateTime& at, int reps) {
    GradeOutcomes o;
    for (int k = first; k <= 4; ++k) {
        const auto [d, s] = m.nextState(card.difficulty, card.stability, t, k, r);
        o.difficulty[k] = d;
        o.stability[k] = s;
        o.interval[k] = m.nextInterval(s, static_cast<qint64>(t), at, reps, k);
    }
    o.interval[first] = std::min(o.interval[first], o.interval[first + 1]);
    for (int k = first + 1; k <= 4; ++k) {
        o.interval[k] = std::max(o.interval[k], o.interval[k - 1] + 1);
    }
    return o;
}

// Whole calendar days (UTC) between two moments, as the reference counts
// elapsed time: a review just after midnight counts as a new day.
qint64 calendarDays(const QDateTime& from, const QDateTime& to) {
    return from.toUTC().date().daysTo(to.toUTC().date());
}

struct StepInfo {
    bool present = false;
    qint64 minutes = 0;
    int nextStep = 0;
};

int toMinutes(int m) { return std::max(0, m); }

// What the learning (or relearning) steps say for grade g from step cur.
StepInfo stepFor(const Parameters& p, State state, int cur, int g) {
    const QList<int>& steps =
        (state == State::Relearning || state == State::Review) ? p.relearningSteps : p.learningSteps;
    const int n = static_cast<int>(steps.size());
    if (n == 0 || cur >= n) {
        return {};
    }
    const int at = std::max(0, cur);
    if (state == State::Review) {
        if (g == 1) {
            return {true, toMinutes(steps[at]), 0};
        }
        return {};
    }
    switch (g) {
    case 1:
        return {true, toMinutes(steps[0]), 0};
    case 2:
        return {true,
                n == 1 ? roundHalfUp(toMinutes(steps[0]) * 1.5)
                       : roundHalfUp((toMinutes(steps[0]) + toMinutes(steps[1])) / 2.0),
                cur};
    case 3:
        if (cur + 1 < n && toMinutes(steps[cur + 1]) > 0) {
            return {true, toMinutes(steps[cur + 1]), cur + 1};
        }
        return {};
    default:
        return {};
    }
}

}  // namespace

Card review(const Card& card, Rating rating, const QDateTime& now, const Parameters& p) {
    if (!now.isValid()) {
        return card;
    }
    const Model m(p);
    const int g = std::clamp(static_cast<int>(rating), 1, 4);
    const QDateTime at = now.toUTC();

    qint64 elapsed = 0;
    if (card.state != State::New && card.lastReview.isValid()) {
        // A clock set back must not give a negative gap.
        elapsed = std::max<qint64>(0, calendarDays(card.lastReview, at));
    }

    Card next = card;
    next.lastReview = at;
    next.reps = card.reps + 1;

    auto ds = [&](int grade, double r) {
        return m.nextState(card.difficulty, card.stability, static_cast<double>(elapsed), grade, r);
    };
    const bool known = !(card.difficulty == 0 && card.stability == 0);
    const double r = known ? m.forgettingCurve(static_cast<double>(elapsed), std::max(card.stability, kMinStability)) : 0;

    auto scheduleDays = [&](Card& c, qint64 days) {
        c.scheduledDays = days;
        c.due = at.addDays(days);
    };

    if (!p.enableShortTerm) {
        // Every grade goes straight to days; the grades' intervals keep
        // their order, as the reference's long-term scheduler does.
        const double t = card.state == State::New ? 0 : static_cast<double>(elapsed);
        const GradeOutcomes o = orderedOutcomes(m, card, 1, t, r, at, next.reps);
        next.difficulty = o.difficulty[g];
        next.stability = o.stability[g];
        next.state = State::Review;
        next.step = 0;
        if (g == 1 && card.state != State::New) {
            next.lapses += 1;
        }
        scheduleDays(next, o.interval[g]);
        return next;
    }

    auto applySteps = [&](Card& c, State toState) {
        const StepInfo info = stepFor(p, card.state, card.step, g);
        const qint64 minutes = info.present ? std::max<qint64>(0, info.minutes) : 0;
        const int nextStep = std::max(0, info.present ? info.nextStep : 0);
        if (minutes > 0 && minutes < kMinutesPerDay) {
            c.step = nextStep;
            c.scheduledDays = 0;
            c.state = toState;
            c.due = at.addSecs(minutes * 60);
            return;
        }
        c.state = State::Review;
        if (minutes >= kMinutesPerDay) {
            c.step = nextStep;
            c.due = at.addSecs(minutes * 60);
            c.scheduledDays = minutes / kMinutesPerDay;
        } else {
            c.step = 0;
            scheduleDays(c, m.nextInterval(c.stability, elapsed, at, next.reps, g));
        }
    };

    if (card.state == State::Review) {
        const double t = static_cast<double>(elapsed);
        if (g == 1) {
            const auto [d, s] = m.nextState(card.difficulty, card.stability, t, 1, r);
            next.difficulty = d;
            next.stability = s;
            applySteps(next, State::Relearning);
            next.lapses += 1;
            return next;
        }
        // Again went to relearning above; Hard, Good and Easy keep their order.
        const GradeOutcomes o = orderedOutcomes(m, card, 2, t, r, at, next.reps);
        next.difficulty = o.difficulty[g];
        next.stability = o.stability[g];
        next.state = State::Review;
        next.step = 0;
        scheduleDays(next, o.interval[g]);
        return next;
    }

    // New, Learning, Relearning.
    const auto [d, s] = ds(g, r);
    next.difficulty = d;
    next.stability = s;
    applySteps(next, card.state == State::New ? State::Learning : card.state);
    return next;
}

double retrievability(const Card& card, const QDateTime& now, const Parameters& p) {
    if (card.state == State::New || !card.lastReview.isValid() || card.stability <= 0) {
        return 0;
    }
    const Model m(p);
    const qint64 ms = card.lastReview.toUTC().msecsTo(now.toUTC());
    const double days = std::max<double>(0, std::floor(static_cast<double>(ms) / 86400000.0));
    return m.forgettingCurve(days, round8(card.stability));
}

}  // namespace worvel::fsrs
