#pragma once
// A system library the program loads itself, the first time it is needed,
// rather than linking it (it would be mapped at every start, and a missing
// one would stop the program instead of costing one feature). Debian,
// other Linux systems and Windows name the same library differently, so the
// caller lists the names to try, best first.

#include <QLibrary>
#include <QString>
#include <initializer_list>

namespace worvel {

struct LibraryName {
    const char* name;
    // The major version to ask for (libfoo.so.N), or -1 for the bare name.
    int version = -1;
};

// Loads lib from the first name that loads; false when none does.
bool loadFirstOf(QLibrary& lib, std::initializer_list<LibraryName> names);

}  // namespace worvel
