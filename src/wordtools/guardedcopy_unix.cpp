#include <setjmp.h>
#include <signal.h>

#include "guardedcopy.h"

namespace worvel {

namespace {

// Set only while this thread copies from a mapping.
thread_local sigjmp_buf* tJump = nullptr;
struct sigaction gPrevious;

void onBusError(int, siginfo_t*, void*) {
    if (tJump) {
        siglongjmp(*tJump, 1);
    }
    // Not a guarded copy: put the earlier handling back; the faulting
    // access runs again and meets it.
    sigaction(SIGBUS, &gPrevious, nullptr);
}

// Others (a test framework, a crash reporter) may set their own handler at
// any time: ours goes back in front of it before every copy.
void armHandler() {
    struct sigaction now {};
    sigaction(SIGBUS, nullptr, &now);
    if ((now.sa_flags & SA_SIGINFO) && now.sa_sigaction == onBusError) {
        return;
    }
    struct sigaction sa {};
    sa.sa_sigaction = onBusError;
    sa.sa_flags = SA_SIGINFO | SA_NODEFER;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGBUS, &sa, &gPrevious);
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
