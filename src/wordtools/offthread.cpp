/*
 * Runs work on a new thread and waits for it; past one frame, the calling thread runs a nested
 * event loop without user input, ticking every frame, until the thread's finished signal quits it.
 */
#include "offthread.h"

#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <memory>

namespace worvel {

namespace {
constexpr int kFrameMs = 16;
}  // namespace

bool runWithoutFreezing(QWidget* owner, const std::function<void()>& work,
                        const std::function<void()>& tick) {
    std::unique_ptr<QThread> worker(QThread::create(work));
    worker->start();
    if (worker->wait(kFrameMs)) {
        return true;
    }
    const QPointer<QWidget> alive(owner);
    QEventLoop wait;
    QObject::connect(worker.get(), &QThread::finished, &wait, &QEventLoop::quit,
                     Qt::QueuedConnection);
    QTimer ticker;
    if (tick) {
        QObject::connect(&ticker, &QTimer::timeout, &wait, [&] {
            if (alive) {
                tick();
            }
        });
        ticker.start(kFrameMs);
    }
    // Finished may have been emitted before the connection above, and then no quit would ever
    // arrive.
    if (!worker->isFinished()) {
        wait.exec(QEventLoop::ExcludeUserInputEvents);
    }
    worker->wait();
    return !alive.isNull();
}

}  // namespace worvel
