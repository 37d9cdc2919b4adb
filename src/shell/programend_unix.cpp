// The signals that ask a Unix program to end, turned into events: the
// handler writes the signal's number into a pipe and does nothing else; the
// event loop reads it and ends the program cleanly.
#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>

#include "programend.h"

namespace worvel {

namespace {

constexpr int kEndSignals[] = {SIGTERM, SIGHUP, SIGINT};
constexpr int kCount = int(std::size(kEndSignals));

// One program, one set of handlers: the state the handler may touch.
int signalPipe[2] = {-1, -1};
struct sigaction previous[kCount];
bool installed[kCount] = {};

extern "C" void onEndSignal(int signal) {
    const int savedErrno = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    // The pipe does not block: with its buffer full a number is lost, and
    // the ones already in it end the program anyway.
    [[maybe_unused]] const ssize_t n = ::write(signalPipe[1], &number, 1);
    errno = savedErrno;
}

void closePipe() {
    for (int& fd : signalPipe) {
        if (fd >= 0) {
            ::close(fd);
            fd = -1;
        }
    }
}

}  // namespace

bool ProgramEnd::watchSignals() {
    if (notifier_ || signalPipe[0] >= 0) {
        return notifier_ != nullptr;
    }
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        signalPipe[0] = signalPipe[1] = -1;
        return false;
    }
    notifier_ = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &ProgramEnd::readSignalPipe);
    for (int i = 0; i < kCount; ++i) {
        struct sigaction old {};
        if (::sigaction(kEndSignals[i], nullptr, &old) != 0 || old.sa_handler == SIG_IGN) {
            continue;
        }
        struct sigaction action {};
        action.sa_handler = onEndSignal;
        sigemptyset(&action.sa_mask);
        // SA_RESETHAND: the same signal a second time takes its default
        // action at once, even before the event loop has read the first.
        action.sa_flags = SA_RESTART | SA_RESETHAND;
        installed[i] = ::sigaction(kEndSignals[i], &action, &previous[i]) == 0;
    }
    return true;
}

void ProgramEnd::readSignalPipe() {
    unsigned char numbers[16];
    int first = 0;
    ssize_t n;
    while ((n = ::read(signalPipe[0], numbers, sizeof numbers)) > 0 || (n < 0 && errno == EINTR)) {
        if (n > 0 && first == 0) {
            first = numbers[0];
        }
    }
    if (first != 0) {
        endOnSignal(first);
    }
}

void ProgramEnd::defaultSignals() {
    for (int i = 0; i < kCount; ++i) {
        if (installed[i]) {
            ::signal(kEndSignals[i], SIG_DFL);
        }
    }
}

void ProgramEnd::restoreSignals() {
    if (!notifier_) {
        return;
    }
    for (int i = 0; i < kCount; ++i) {
        if (installed[i]) {
            ::sigaction(kEndSignals[i], &previous[i], nullptr);
            installed[i] = false;
        }
    }
    delete notifier_;
    notifier_ = nullptr;
    closePipe();
}

void endBySignal(int signal) {
    ::signal(signal, SIG_DFL);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    ::pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    ::raise(signal);
}

}  // namespace worvel
