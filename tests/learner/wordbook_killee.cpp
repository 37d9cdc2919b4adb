// The child of the kill test: answers reviews on the store at argv[1]
// ("review") or imports one batch of words ("import"), printing a line
// after each commit, until it is killed.
#include <QCoreApplication>
#include <cstdio>

#include "clock.h"
#include "learnerstore.h"
#include "reviewsession.h"

using namespace worvel;

namespace {

// A day passes with every answer, so some word is always due.
class RacingClock final : public Clock {
public:
    QDateTime now() const override { return start_.addDays(7 * ++days_); }

private:
    QDateTime start_ = QDateTime::currentDateTimeUtc();
    mutable qint64 days_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 4) {
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    const QByteArray mode = argv[2];
    const int round = atoi(argv[3]);
    LearnerStore store(path);
    if (!store.open()) {
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    if (mode == "import") {
        QList<WordRecord> words;
        for (int i = 0; i < 200; ++i) {
            WordRecord w;
            w.key = QStringLiteral("r%1-%2").arg(round).arg(i);
            w.explanation = QStringLiteral("第 %1 轮").arg(round);
            w.addedAt = QDateTime::currentDateTimeUtc();
            words << w;
        }
        if (!store.importWords(words)) {
            return 1;
        }
        std::printf("import %d\n", round);
        std::fflush(stdout);
        // Stays busy until killed, importing nothing more.
        for (;;) {
            store.dueCount(QDateTime::currentDateTimeUtc());
        }
    }
    RacingClock clock;
    for (qint64 n = 0;; ++n) {
        ReviewSession session(store, clock, QDateTime::currentDateTimeUtc().addYears(200));
        if (!session.next()) {
            if (session.failed()) {
                return 1;
            }
            continue;  // nothing due yet: the clock moves on
        }
        if (!session.answer(int(1 + (n + round) % 4))) {
            return 1;
        }
        const WordRecord& w = session.current();
        std::printf("review %lld %lld\n", static_cast<long long>(w.id),
                    static_cast<long long>(w.card.lastReview.toMSecsSinceEpoch()));
        std::fflush(stdout);
    }
}
