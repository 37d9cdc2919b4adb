#pragma once
// What every harness needs: a property that fails loudly (libFuzzer keeps
// the input that broke it), and a private folder for the files the readers
// open by name.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

[[noreturn]] inline void fail(const char* property) {
    std::fprintf(stderr, "property broken: %s\n", property);
    std::abort();
}

#define FUZZ_CHECK(cond)       \
    do {                       \
        if (!(cond)) {         \
            fuzz::fail(#cond); \
        }                      \
    } while (0)

// One folder per process, removed at exit. TMPDIR=/dev/shm keeps it in memory.
inline const QTemporaryDir& folder() {
    static const QTemporaryDir dir;
    if (!dir.isValid()) {
        fail("a temporary folder");
    }
    return dir;
}

inline QString file(const QString& name) {
    return folder().filePath(name);
}

inline QString write(const QString& name, const QByteArray& bytes) {
    const QString path = file(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) {
        fail("writing the input file");
    }
    return path;
}

// The lines of a text line file, split by the rule itself: a line ends at
// CR or CR LF, a LF alone stays in the line, the last line needs no end.
inline QList<QByteArray> splitLines(const QByteArray& b) {
    QList<QByteArray> lines;
    qsizetype i = 0;
    const qsizetype n = b.size();
    while (i < n) {
        qsizetype j = i;
        while (j < n && b[j] != '\r') {
            ++j;
        }
        lines << b.mid(i, j - i);
        if (j < n) {
            ++j;
            if (j < n && b[j] == '\n') {
                ++j;
            }
        }
        i = j;
    }
    return lines;
}

}  // namespace fuzz
