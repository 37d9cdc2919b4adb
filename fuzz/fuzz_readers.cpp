// The five readers of the word-list files and the word appender.
//
// Properties: each reader gives what its rule, written plainly here over
// the file's lines, gives, with the same report; appending an entry to any
// file adds exactly its bytes (and a line break the last line lacked), and
// the pair reader then finds the entries it found before plus the new one.
#include <QStringList>
#include <algorithm>
#include <cstdint>

#include "fuzzsupport.h"
#include "textcodec.h"
#include "wordlists.h"

using namespace worvel;

namespace {

// Holds the file's lines as the readers decode them, while empty records whether the file had no
// bytes at all, which every reader reports as Empty ahead of any other issue.
struct Model {
    QStringList lines;
    bool empty;
};

// The first three characters, a surrogate pair counting as one.
QString left3(const QString& s) {
    // Counts code units for up to three characters; for a pair followed by "ab", i becomes 2 + 1 +
    // 1 = 4, and a lone surrogate counts as one.
    qsizetype i = 0;
    for (int n = 0; n < 3 && i < s.size(); ++n) {
        i += (s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate()) ? 2 : 1;
    }
    return s.left(i);
}

void pairs(const QString& path, const Model& m) {
    // Lines pair up as key then explanation; with 3 lines one pair is expected and the lone third
    // key makes the report OddLines, with a line number inside the file.
    QStringList expected;
    bool odd = false;
    for (qsizetype i = 0; i < m.lines.size(); i += 2) {
        if (i + 1 >= m.lines.size()) {
            odd = true;
            break;
        }
        expected << m.lines[i] + u'|' + m.lines[i + 1];
    }
    QStringList got;
    const ReadReport r =
        readPairs(path, [&](const QString& k, const QString& x) { got << k + u'|' + x; });
    FUZZ_CHECK(got == expected);
    FUZZ_CHECK(r.issue == (m.empty ? ReadIssue::Empty
                           : odd   ? ReadIssue::OddLines
                                   : ReadIssue::None));
    FUZZ_CHECK(!odd || (r.line >= 1 && r.line <= m.lines.size()));
}

void scan(const QString& path, const Model& m, qsizetype stopAt) {
    QStringList got;
    qsizetype seen = 0;
    // Returning false once seen reaches stopAt stops the scan; with stopAt 0 the count starts at
    // 1, so it never matches and every line is read.
    const ReadReport r = scanLines(path, [&](const QString& line) {
        got << line;
        return ++seen != stopAt;
    });
    FUZZ_CHECK(got == m.lines.mid(0, stopAt > 0 ? stopAt : m.lines.size()));
    FUZZ_CHECK(r.issue == (m.empty ? ReadIssue::Empty : ReadIssue::None));
}

void phrases(const QString& path, const Model& m) {
    QStringList expected;
    bool overran = false;
    // An empty line means the phrase is the line after it, so ["a", "", "b"] gives ["a", "b"]; an
    // empty last line has nothing after it and marks Overran.
    for (qsizetype i = 0; i < m.lines.size();) {
        QString line = m.lines[i++];
        if (line.isEmpty()) {
            if (i >= m.lines.size()) {
                overran = true;
                break;
            }
            line = m.lines[i++];
        }
        expected << line;
    }
    // No phrases, or only empty ones, reports NoEntries, and this outranks Overran.
    const bool none =
        std::all_of(expected.begin(), expected.end(), [](const QString& p) { return p.isEmpty(); });
    const ReadLines got = readPhrases(path);
    FUZZ_CHECK(got.lines == expected);
    FUZZ_CHECK(got.report.issue == (m.empty   ? ReadIssue::Empty
                                    : none    ? ReadIssue::NoEntries
                                    : overran ? ReadIssue::Overran
                                              : ReadIssue::None));
}

QStringList titles(const QString& path, const Model& m) {
    QStringList expected;
    bool overran = false;
    // Non-empty lines are passed over; an empty line is followed by a title and then one more line
    // that is skipped, so ["", "T", "x"] gives ["T"].
    for (qsizetype i = 0; i < m.lines.size();) {
        if (!m.lines[i++].isEmpty()) {
            continue;
        }
        // Overran when the file ends right after the empty line or right after the title.
        if (i >= m.lines.size()) {
            overran = true;
            break;
        }
        expected << m.lines[i++];
        if (i >= m.lines.size()) {
            overran = true;
            break;
        }
        ++i;
    }
    const ReadLines got = readCategoryTitles(path);
    FUZZ_CHECK(got.lines == expected);
    FUZZ_CHECK(got.report.issue == (m.empty              ? ReadIssue::Empty
                                    : expected.isEmpty() ? ReadIssue::NoEntries
                                    : overran            ? ReadIssue::Overran
                                                         : ReadIssue::None));
    return expected;
}

void category(const QString& path, const Model& m, const QString& title) {
    const QStringList& l = m.lines;
    qsizetype i = 0;
    bool found = false;
    // Only the first line equal to the title counts, and i stops just past it.
    while (i < l.size()) {
        if (l[i++] == title) {
            found = true;
            break;
        }
    }
    QStringList expected;
    ReadIssue issue = ReadIssue::None;
    if (!found) {
        issue = ReadIssue::TitleGone;
    } else if (i >= l.size()) {
        issue = ReadIssue::Overran;
    } else {
        const QString separator = l[i++];
        // Entries follow only when the line after the title is empty and more lines come; a
        // non-empty line there yields no entries with issue None.
        if (i < l.size() && separator.isEmpty()) {
            for (;;) {
                if (i >= l.size()) {
                    issue = ReadIssue::NoEndMarker;
                    break;
                }
                const QString s = l[i++];
                if (s.isEmpty()) {
                    break;
                }
                expected << s;
                // A line starting with "900" ends the category but is itself kept as an entry,
                // while an empty line ends it without being kept.
                if (left3(s) == QStringLiteral("900")) {
                    break;
                }
            }
        }
    }
    const ReadLines got = loadCategory(path, title);
    FUZZ_CHECK(got.lines == expected);
    FUZZ_CHECK(got.report.issue == issue);
}

void append(const QString& path, const QByteArray& before) {
    QStringList pairsBefore;
    const ReadReport r =
        readPairs(path, [&](const QString& k, const QString& x) { pairsBefore << k + u'|' + x; });
    const QString key = QString::fromUtf8("新词 new");
    const QString explanation = QString::fromUtf8("解释 €");
    FUZZ_CHECK(appendWord(path, key, explanation) == AppendResult::Written);
    QFile f(path);
    FUZZ_CHECK(f.open(QIODevice::ReadOnly));
    const QByteArray after = f.readAll();
    // A file already ending in a CR, or empty, gets no extra break; any other last line is closed
    // with CR LF before the entry.
    const bool ended = before.isEmpty() || before.endsWith('\r') || before.endsWith("\r\n");
    const QByteArray entry = encodeText(key) + "\r\n" + encodeText(explanation) + "\r\n";
    FUZZ_CHECK(after == before + (ended ? "" : "\r\n") + entry);
    // After OddLines, the lone last key pairs with the new key, so the pairs cannot be compared.
    if (r.issue != ReadIssue::OddLines) {
        QStringList pairsAfter;
        const ReadReport again = readPairs(
            path, [&](const QString& k, const QString& x) { pairsAfter << k + u'|' + x; });
        FUZZ_CHECK(again.ok());
        FUZZ_CHECK(pairsAfter == pairsBefore + QStringList{key + u'|' + explanation});
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString path = fuzz::write(QStringLiteral("list.bat"), bytes);
    Model m{{}, bytes.isEmpty()};
    for (const QByteArray& line : fuzz::splitLines(bytes)) {
        m.lines << decodeText(line);
    }
    pairs(path, m);
    scan(path, m, 0);
    // Stops halfway; with fewer than two lines stopAt is 0 and this repeats the full scan.
    scan(path, m, m.lines.size() / 2);
    phrases(path, m);
    const QStringList found = titles(path, m);
    // At most the first four titles found are loaded, which keeps each run short.
    for (qsizetype i = 0; i < qMin<qsizetype>(found.size(), 4); ++i) {
        category(path, m, found[i]);
    }
    // This title checks TitleGone when it is absent, and the model still gives the right result if
    // the file does hold it.
    category(path, m, QStringLiteral("no such title \u2603"));
    // Runs last because it changes the file the other readers used.
    append(path, bytes);
    return 0;
}
