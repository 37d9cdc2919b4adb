#pragma once
// Reading a secret from the terminal without showing it. How to tell a
// terminal and how to hide what is typed differ per platform; each way
// lives in its own file, picked by the build.

#include <QString>
#include <optional>

namespace worvel {

// True when standard input is a terminal a person types at.
bool inputIsTerminal();

// Shows prompt on standard error and reads one line from standard input,
// without echo when it is a terminal. nullopt at the end of input.
std::optional<QString> readSecretLine(const QString& prompt);

namespace terminal {
// Platform part: turns the terminal's echo off (false) or back on (true).
void setEcho(bool on);
}  // namespace terminal

}  // namespace worvel
