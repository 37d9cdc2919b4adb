#include <setjmp.h>
#include <signal.h>
#include <time.h>

#include <atomic>

#include "guardedcopy.h"

namespace worvel {

namespace {

// Set only while this thread copies from a mapping.
thread_local sigjmp_buf* tJump = nullptr;
struct sigaction gPrevious;
// Seconds on the monotonic clock when the handler was last seen in place;
// zero when it must be looked at before the next copy.
std::atomic<long> gCheckedAt{0};

void onBusError(int, siginfo_t*, void*) {
    if (tJump) {
        siglongjmp(*tJump, 1);
    }
    // Not a guarded copy: put the earlier handling back; the faulting
    // access runs again and meets it. The next copy arms ours again.
    gCheckedAt.store(0, std::memory_order_relaxed);
    sigaction(SIGBUS, &gPrevious, nullptr);
}

long nowSeconds() {
    struct timespec t {};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &t);
    return long(t.tv_sec) + 1;  // never zero
}

// Others (a test framework, a crash reporter) may set their own handler:
// ours goes back in front of it at the first copy in a later second of the
// clock. Looking before every copy would cost a system call per lookup,
// more than the rest of a missed lookup together.
void armHandler() {
    const long now = nowSeconds();
    if (gCheckedAt.load(std::memory_order_relaxed) == now) {
        return;
    }
    struct sigaction current {};
    sigaction(SIGBUS, nullptr, &current);
    if (!((current.sa_flags & SA_SIGINFO) && current.sa_sigaction == onBusError)) {
        struct sigaction sa {};
        sa.sa_sigaction = onBusError;
        sa.sa_flags = SA_SIGINFO | SA_NODEFER;
        sigemptyset(&sa.sa_mask);
        sigaction(SIGBUS, &sa, &gPrevious);
    }
    gCheckedAt.store(now, std::memory_order_relaxed);
}

}  // namespace

bool guardedRun(const std::function<void()>& work) {
    armHandler();
    sigjmp_buf jump;
    if (sigsetjmp(jump, 0) != 0) {
        tJump = nullptr;
        return false;
    }
    tJump = &jump;
    work();
    tJump = nullptr;
    return true;
}

}  // namespace worvel
