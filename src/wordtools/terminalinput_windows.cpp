// Windows console: tell a terminal with _isatty, hide typing by clearing the
// console's echo mode.
#include <io.h>
#include <stdio.h>
#include <windows.h>

#include "terminalinput.h"

namespace worvel {

bool inputIsTerminal() {
    return _isatty(_fileno(stdin)) != 0;
}

void terminal::setEcho(bool on) {
    HANDLE in = GetStdHandle(STD_INPUT_HANDLE);
    DWORD mode = 0;
    if (in == INVALID_HANDLE_VALUE || !GetConsoleMode(in, &mode)) {
        return;
    }
    SetConsoleMode(in, on ? (mode | ENABLE_ECHO_INPUT) : (mode & ~DWORD(ENABLE_ECHO_INPUT)));
}

}  // namespace worvel
