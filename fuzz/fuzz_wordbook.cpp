// The word book's text import, and its export read back.
//
// Properties: any bytes give either entries or a message, never both and
// never neither; every word read is non-empty, trimmed and on one line, and
// no field holds a CR;
// what was read, written again, reads back the same (the export is a fixed
// point of the import); entries cut from the bytes (fields split at 0x01,
// five to an entry) come back through export and import unchanged, except
// that line breaks become LF, NULs go, words are trimmed, and an entry
// whose word is empty or spans lines is left out.
#include <cstdint>

#include "fuzzsupport.h"
#include "wordbookexchange.h"

using namespace worvel;

namespace {

bool same(const WordBookEntry& a, const WordBookEntry& b) {
    return a.word == b.word && a.phonetic == b.phonetic && a.explanation == b.explanation &&
           a.example == b.example && a.source == b.source;
}

QString normalized(QString s) {
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    s.remove(QChar(0));
    return s;
}

void checkRead(const WordBookImport& r) {
    FUZZ_CHECK(r.error.isEmpty() != r.entries.isEmpty());
    for (const WordBookEntry& e : r.entries) {
        FUZZ_CHECK(!e.word.isEmpty() && e.word == e.word.trimmed() && !e.word.contains(QLatin1Char('\n')) &&
                   !e.word.contains(QLatin1Char('\r')));
        for (const QString& f : {e.phonetic, e.explanation, e.example, e.source}) {
            FUZZ_CHECK(!f.contains(QLatin1Char('\r')));
        }
    }
}

void checkRoundTrip(const QList<WordBookEntry>& written, const QList<WordBookEntry>& expected) {
    const QString path = fuzz::file(QStringLiteral("export.txt"));
    QString error;
    FUZZ_CHECK(writeAnkiText(path, written, &error));
    const WordBookImport back = readAnkiText(path);
    checkRead(back);
    FUZZ_CHECK(back.entries.size() == expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        FUZZ_CHECK(same(back.entries[i], expected[i]));
    }
    FUZZ_CHECK(back.skippedLines == written.size() - expected.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const WordBookImport read = readAnkiText(fuzz::write(QStringLiteral("import.txt"), bytes));
    checkRead(read);
    if (!read.entries.isEmpty()) {
        checkRoundTrip(read.entries, read.entries);
    }

    const QStringList parts = QString::fromUtf8(bytes).split(QChar(1));
    QList<WordBookEntry> cut, expected;
    for (qsizetype i = 0; i < parts.size(); i += 5) {
        auto at = [&](qsizetype k) { return i + k < parts.size() ? parts[i + k] : QString(); };
        const WordBookEntry e{at(0), at(1), at(2), at(3), at(4), {}};
        cut << e;
        WordBookEntry x{normalized(e.word).trimmed(), normalized(e.phonetic), normalized(e.explanation),
                        normalized(e.example), normalized(e.source), {}};
        if (!x.word.isEmpty() && !x.word.contains(QLatin1Char('\n'))) {
            expected << x;
        }
    }
    if (!expected.isEmpty()) {
        checkRoundTrip(cut, expected);
    }
    return 0;
}
