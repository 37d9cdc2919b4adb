#include "guardedcopy.h"

namespace worvel {

// A mapped file cannot be cut short here: the system refuses the change.
bool guardedRun(const std::function<void()>& work) {
    work();
    return true;
}

}  // namespace worvel
