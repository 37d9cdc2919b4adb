// Platforms without SIGTERM and SIGHUP: only aboutToQuit and the session
// manager's request reach the panels' close paths.
#include "programend.h"

namespace worvel {

bool ProgramEnd::watchSignals() {
    return false;
}

void ProgramEnd::readSignalPipe() {}
void ProgramEnd::defaultSignals() {}
void ProgramEnd::restoreSignals() {}

void endBySignal(int) {}

}  // namespace worvel
