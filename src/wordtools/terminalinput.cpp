/*
 * Prompts on standard error, hides typing on a terminal while reading one line byte by byte, then
 * restores echo and prints the newline that the unechoed Enter did not show.
 */
#include "terminalinput.h"

#include <cstdio>
#include <string>

namespace worvel {

std::optional<QString> readSecretLine(const QString& prompt) {
    const bool tty = inputIsTerminal();
    if (tty) {
        std::fputs(prompt.toLocal8Bit().constData(), stderr);
        std::fflush(stderr);
        terminal::setEcho(false);
    }
    std::string line;
    int c = 0;
    bool any = false;
    while ((c = std::fgetc(stdin)) != EOF) {
        any = true;
        if (c == '\n') {
            break;
        }
        line.push_back(static_cast<char>(c));
    }
    if (tty) {
        terminal::setEcho(true);
        std::fputs("\n", stderr);
    }
    // any tells an empty line, which gives an empty string, from input that ended before anything
    // was read.
    if (!any) {
        return std::nullopt;
    }
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    return QString::fromLocal8Bit(line.data(), static_cast<qsizetype>(line.size()));
}

}  // namespace worvel
