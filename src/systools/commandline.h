#pragma once
// Splitting a typed command line into a program and its arguments. No
// shell ever sees the line: what a shell would expand or chain ($HOME,
// $(...), ;, |, *) stays part of a word.

#include <QStringList>
#include <optional>

namespace worvel {

// The words of the line, split with POSIX shell quoting: blanks separate
// words, '...' keeps everything inside as it is, inside "..." a backslash
// escapes only " \ $ and `, a backslash outside quotes takes the next
// character literally, and a # that starts a word starts a comment. An
// empty or blank line gives no words. nullopt when the line cannot be
// split (an open quote, a backslash at the very end, a NUL character).
std::optional<QStringList> splitCommandLine(const QString& line);

}  // namespace worvel
