/*
 * On Unix, isatty tells a terminal, and setEcho flips ECHO in the standard input's termios; on a
 * non-terminal, tcgetattr fails and nothing changes.
 */
#include <termios.h>
#include <unistd.h>

#include "terminalinput.h"

namespace worvel {

bool inputIsTerminal() {
    return isatty(STDIN_FILENO) == 1;
}

void terminal::setEcho(bool on) {
    termios mode{};
    if (tcgetattr(STDIN_FILENO, &mode) != 0) {
        return;
    }
    if (on) {
        mode.c_lflag |= ECHO;
    } else {
        mode.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    }
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &mode);
}

}  // namespace worvel
