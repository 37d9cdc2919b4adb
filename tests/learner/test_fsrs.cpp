// The scheduler replayed against the reference scheduler's own numbers
// (fixtures/fsrs-fixtures.json, written by tools/fsrs/make_fixtures.mjs).

#include "fsrs.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QTimeZone>

using namespace worvel::fsrs;

namespace {

// Reads the fixture's "sequences" array. An unreadable file gives an empty array, which
// matchesReference_data then reports as a failure instead of silently running zero rows.
QJsonArray loadSequences() {
    QFile f(QStringLiteral(WORVEL_TEST_FIXTURES "/fsrs-fixtures.json"));
    if (!f.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QJsonDocument::fromJson(f.readAll()).object().value(QLatin1String("sequences")).toArray();
}

// Turns a JSON array into ints; a value that is not an array gives an empty list, and any
// non-number element becomes 0 through toInt.
QList<int> ints(const QJsonValue& v) {
    QList<int> out;
    for (const QJsonValue& x : v.toArray()) {
        out << x.toInt();
    }
    return out;
}

// Starts from default Parameters and overrides only the keys the fixture has, so a sequence can
// change one setting and keep the rest. The default weights are cleared first so that the
// fixture's w replaces them, not appends to them.
Parameters paramsFrom(const QJsonObject& o) {
    Parameters p;
    if (o.contains(QLatin1String("requestRetention"))) p.requestRetention = o[QLatin1String("requestRetention")].toDouble();
    if (o.contains(QLatin1String("maximumInterval"))) p.maximumInterval = o[QLatin1String("maximumInterval")].toInteger();
    if (o.contains(QLatin1String("enableShortTerm"))) p.enableShortTerm = o[QLatin1String("enableShortTerm")].toBool();
    if (o.contains(QLatin1String("learningSteps"))) p.learningSteps = ints(o[QLatin1String("learningSteps")]);
    if (o.contains(QLatin1String("relearningSteps"))) p.relearningSteps = ints(o[QLatin1String("relearningSteps")]);
    if (o.contains(QLatin1String("w"))) {
        p.w.clear();
        for (const QJsonValue& x : o[QLatin1String("w")].toArray()) p.w << x.toDouble();
    }
    return p;
}

// Parsed with milliseconds, because due times are compared with == below; a string that does not
// parse gives an invalid QDateTime, which then compares unequal.
QDateTime iso(const QJsonValue& v) { return QDateTime::fromString(v.toString(), Qt::ISODateWithMs); }

}  // namespace

class TestFsrs : public QObject {
    Q_OBJECT
private slots:
    void matchesReference_data();
    void matchesReference();
    void localTimeAndClockSetBack();
};

// One row per sequence, tagged with its name, so a failure names the scenario that broke.
void TestFsrs::matchesReference_data() {
    QTest::addColumn<QJsonObject>("sequence");
    const QJsonArray all = loadSequences();
    QVERIFY2(!all.isEmpty(), "fixture missing or unreadable");
    for (const QJsonValue& s : all) {
        QTest::addRow("%s", qPrintable(s[QLatin1String("name")].toString())) << s.toObject();
    }
}

// One Card, starting from its default state, is replayed through every review in order, so each
// step depends on all the earlier ones; each row of "reviews" holds the reference values for that
// step.
void TestFsrs::matchesReference() {
    QFETCH(QJsonObject, sequence);
    const Parameters p = paramsFrom(sequence[QLatin1String("params")].toObject());
    Card card;
    int i = 0;
    for (const QJsonValue& v : sequence[QLatin1String("reviews")].toArray()) {
        const QJsonObject e = v.toObject();
        const QDateTime at = iso(e[QLatin1String("at")]);
        const QString where = QStringLiteral("review %1 at %2").arg(i++).arg(at.toString(Qt::ISODate));
        // Retrievability is checked before the review, on the card as it stood, to 1e-4; the
        // message repeats our value so it can be set beside the fixture's.
        QVERIFY2(qAbs(retrievability(card, at, p) - e[QLatin1String("r")].toDouble()) <= 1e-4,
                 qPrintable(where + QStringLiteral(": retrievability %1").arg(retrievability(card, at, p))));
        // The grade is cast straight to Rating, and the state at 135 straight to int, so the
        // fixture must number grades and states as these enums do.
        card = review(card, static_cast<Rating>(e[QLatin1String("grade")].toInt()), at, p);
        auto fail = [&](const char* what, const QString& ours, const QString& theirs) {
            return qPrintable(QStringLiteral("%1: %2 is %3, reference %4").arg(where, QLatin1String(what), ours, theirs));
        };
        QVERIFY2(static_cast<int>(card.state) == e[QLatin1String("state")].toInt(),
                 fail("state", QString::number(int(card.state)), QString::number(e[QLatin1String("state")].toInt())));
        QVERIFY2(qAbs(card.stability - e[QLatin1String("stability")].toDouble()) <= 1e-4,
                 fail("stability", QString::number(card.stability, 'g', 12), QString::number(e[QLatin1String("stability")].toDouble(), 'g', 12)));
        QVERIFY2(qAbs(card.difficulty - e[QLatin1String("difficulty")].toDouble()) <= 1e-4,
                 fail("difficulty", QString::number(card.difficulty, 'g', 12), QString::number(e[QLatin1String("difficulty")].toDouble(), 'g', 12)));
        QVERIFY2(card.scheduledDays == e[QLatin1String("scheduledDays")].toInteger(),
                 fail("scheduled days", QString::number(card.scheduledDays), QString::number(e[QLatin1String("scheduledDays")].toInteger())));
        // Unlike stability and difficulty, due must match to the millisecond, with no tolerance.
        QVERIFY2(card.due == iso(e[QLatin1String("due")]),
                 fail("due", card.due.toString(Qt::ISODateWithMs), e[QLatin1String("due")].toString()));
        QCOMPARE(card.step, e[QLatin1String("step")].toInt());
        QCOMPARE(card.reps, e[QLatin1String("reps")].toInt());
        QCOMPARE(card.lapses, e[QLatin1String("lapses")].toInt());
        QCOMPARE(card.lastReview, at);
        // Every card that comes out of review has its due in UTC.
        QCOMPARE(card.due.timeSpec(), Qt::UTC);
    }
}

// Callers pass local times; the card must come out the same, in UTC. A clock
// set back before the last review must not yield a negative gap or NaN.
void TestFsrs::localTimeAndClockSetBack() {
    // One instant seen from two zones: the Shanghai value has a non-UTC spec, so the comparison at
    // 160 shows that review converts its input to UTC before computing due.
    const QDateTime utc(QDate(2024, 3, 10), QTime(22, 30), Qt::UTC);
    const QDateTime shanghai = utc.toTimeZone(QTimeZone("Asia/Shanghai"));
    // This overload of review takes no Parameters argument, so both cards are scheduled by the
    // same settings and differ only in the time spec of their input.
    Card a = review(Card{}, Rating::Good, utc);
    Card b = review(Card{}, Rating::Good, shanghai);
    QCOMPARE(b.due, a.due);
    QCOMPARE(b.due.timeSpec(), Qt::UTC);
    // Three Good answers, each given exactly at the card's due time, must carry a new card into
    // the Review state; the check after the loop asserts it.
    for (int k = 0; k < 3; ++k) {
        a = review(a, Rating::Good, a.due);
    }
    QCOMPARE(a.state, State::Review);
    // The clock is set back three days before the last review, so the elapsed time is negative;
    // the result must stay finite, in range, and count one more lapse.
    const Card back = review(a, Rating::Again, a.lastReview.addDays(-3));
    QVERIFY(std::isfinite(back.stability) && back.stability > 0);
    QVERIFY(std::isfinite(back.difficulty) && back.difficulty >= 1 && back.difficulty <= 10);
    QVERIFY(back.due.isValid());
    QCOMPARE(back.lapses, a.lapses + 1);
    // Asked before the last review, retrievability must stay at most 1 and above 0.99, as if
    // little or no time had passed, never above 1 or NaN.
    const double r = retrievability(a, a.lastReview.addDays(-3));
    QVERIFY(r > 0.99 && r <= 1.0);
}

QTEST_GUILESS_MAIN(TestFsrs)
#include "test_fsrs.moc"
