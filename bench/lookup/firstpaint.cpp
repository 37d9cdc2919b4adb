// bench_firstpaint FOLDER WORD STORE
//     The first English–Chinese lookup of a fresh process as the user meets
//     it: the page is shown and idle, WORD is in the query box, and Enter is
//     pressed; prints the milliseconds from the key press to the end of the
//     first paint of the explanation showing an answer, then exits. FOLDER
//     is a program folder holding the word lists, STORE the learner store
//     the lookup is recorded in (as the program records it). The second
//     figure printed is 1 when the key index came from its cache file. A
//     run that finds no cache file builds it before it exits. Run it on a
//     virtual X server or with QT_QPA_PLATFORM=offscreen; bench_lookup
//     paints runs it in fresh processes beside sdcv.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <cstdio>

#include "englishchinesepanel.h"
#include "keyindex.h"
#include "learner.h"
#include "testcontext.h"

using namespace worvel;

namespace {

// Waits for the end of the first paint of a label that shows some text.
class AnswerPainted final : public QObject {
public:
    explicit AnswerPainted(QLabel* label) : label_(label) { label->installEventFilter(this); }
    bool seen = false;
    qint64 atNs = 0;
    QElapsedTimer clock;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == label_ && event->type() == QEvent::Paint && !seen &&
            !label_->text().isEmpty()) {
            // Paint it now, inside the filter, to take the time after it.
            label_->removeEventFilter(this);
            QCoreApplication::sendEvent(label_, event);
            atNs = clock.nsecsElapsed();
            seen = true;
            QTimer::singleShot(0, &loop, &QEventLoop::quit);
            return true;
        }
        return false;
    }
    QEventLoop loop;

private:
    QLabel* label_;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // The key index's cache file lies where the program's does.
    QCoreApplication::setApplicationName(QStringLiteral("worvel"));
    if (argc < 4) {
        std::fprintf(stderr, "usage: bench_firstpaint FOLDER WORD STORE\n");
        return 2;
    }
    TestContext context(QDir(QString::fromLocal8Bit(argv[1])).absolutePath(), std::nullopt);
    Learner learner(context.dialogs, context.clock, QString::fromLocal8Bit(argv[3]));
    context.ctx.learner = &learner;
    EnglishChinesePanel page(context.ctx);
    page.show();
    if (!QTest::qWaitForWindowExposed(&page)) {
        std::fprintf(stderr, "bench_firstpaint: the page was never shown\n");
        return 1;
    }
    // The program has started and sits idle when the user presses Enter.
    QTest::qWait(300);
    auto* query = page.findChild<QLineEdit*>(QStringLiteral("Text1"));
    auto* explanation = page.findChild<QLabel*>(QStringLiteral("Label2"));
    query->setFocus();
    query->setText(QString::fromLocal8Bit(argv[2]));
    AnswerPainted painted(explanation);
    QTimer::singleShot(30000, &painted.loop, &QEventLoop::quit);
    painted.clock.start();
    QTest::keyClick(query, Qt::Key_Return);
    if (!painted.seen) {
        painted.loop.exec();
    }
    if (!painted.seen) {
        std::fprintf(stderr, "bench_firstpaint: no answer was painted (%s)\n",
                     qPrintable(context.dialogs.texts().join(u'|')));
        return 1;
    }
    const KeyIndexEvents e = keyIndexEvents();
    std::printf("%.3f %d\n", painted.atNs / 1e6, e.loaded);
    std::fflush(stdout);
    // A first run leaves the cache file the next ones read.
    waitForKeyIndexBuilds();
    return 0;
}
