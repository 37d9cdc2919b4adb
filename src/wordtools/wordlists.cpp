/*
 * Reads the word-list files line by line through TextLineReader and returns a ReadReport naming
 * the first problem beside what was read; appendWord adds one dictionary entry. Each reader opens
 * its own TextLineReader and loops while atEnd is false. It tests overran after any read the loop
 * condition did not guard, then stops there and keeps what it has. finished turns the reader's
 * state into Empty, Overran or None, and failedOpen asks openFailure why an open failed. When
 * readPairs overruns, it reads the file again through checkDictionaryPairs to find where keys and
 * explanations part.
 */
#include "wordlists.h"

#include <QFile>
#include <QFileInfo>
#include <csignal>

#include "textcodec.h"
#include "textlinefile.h"
#include "textutil.h"

namespace worvel {

namespace {

// A sentence whose first three characters equal this closes a category in loadCategory and is kept
// as its last sentence.
const QString kEndMarker = QStringLiteral("900");

ReadReport failedOpen(const QString& path) {
    return {path, openFailure(path)};
}

// A file with no bytes is Empty even when a read also ran past its end.
ReadReport finished(const QString& path, const TextLineReader& reader) {
    if (reader.bytes().isEmpty()) {
        return {path, ReadIssue::Empty};
    }
    return {path, reader.overran() ? ReadIssue::Overran : ReadIssue::None};
}

// Nothing a list can show: every item blank, or none at all.
ReadReport needsEntries(ReadReport report, const QStringList& items, const QString& what) {
    // An empty file keeps Empty, so it is never reported as NoEntries.
    if (report.issue == ReadIssue::Empty) {
        return report;
    }
    for (const QString& item : items) {
        if (!item.isEmpty()) {
            return report;
        }
    }
    report.issue = ReadIssue::NoEntries;
    report.detail = what;
    return report;
}

// True at the first character of Han script; checkDictionaryPairs uses it to tell explanations
// from keys.
bool holdsChinese(const QString& text) {
    for (const QChar c : text) {
        if (c.script() == QChar::Script_Han) {
            return true;
        }
    }
    return false;
}

void ignoreFileSizeSignal() {
#ifdef SIGXFSZ
    // Past the file-size limit a write then fails with an error the caller
    // handles, instead of the signal ending the program mid-entry.
    static const bool once = (std::signal(SIGXFSZ, SIG_IGN), true);
    Q_UNUSED(once);
#endif
}

}  // namespace

// In this order, a path that does not exist is Missing before its kind is asked, and an existing
// file that failed to open is Unreadable.
ReadIssue openFailure(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) {
        return ReadIssue::Missing;
    }
    if (!info.isFile()) {
        return ReadIssue::NotAFile;
    }
    return ReadIssue::Unreadable;
}

ReadReport checkDictionaryPairs(const QString& path) {
    auto reader = TextLineReader::open(path);
    if (!reader) {
        return failedOpen(path);
    }
    QStringList lines;
    while (!reader->atEnd()) {
        lines << reader->readLine();
    }
    // An even count is never OddLines; it is Empty only when the file had no bytes.
    if (lines.size() % 2 == 0) {
        return {path, reader->bytes().isEmpty() ? ReadIssue::Empty : ReadIssue::None};
    }
    // The first entry that cannot be right: a blank key, or a Chinese key
    // explained without Chinese; else the last line, which has no partner.
    qsizetype k = lines.size() - 1;
    // Only whole pairs are tested; when none fails, k stays on the unpaired last line.
    for (qsizetype i = 0; i + 1 < lines.size(); i += 2) {
        if (lines[i].isEmpty() || (holdsChinese(lines[i]) && !holdsChinese(lines[i + 1]))) {
            k = i;
            break;
        }
    }
    // Back over the entries before it whose explanation line holds no
    // Chinese (a key standing where an explanation belongs); a blank line on
    // the way is where the shift began.
    qint64 at = k + 1;
    // With lines a, 甲, b, c, 乙, no pair fails, so k is 4. At j=4, c holds no Chinese and at
    // becomes 3. At j=2, 甲 holds Chinese, so at settles at 3, the 1-based line of b, the key that
    // lost its explanation.
    for (qsizetype j = k; j >= 2; j -= 2) {
        const QString& explanation = lines[j - 1];
        // At a blank explanation line, at is that line's own 1-based number.
        if (explanation.isEmpty()) {
            at = j;
            break;
        }
        if (holdsChinese(explanation)) {
            at = j + 1;
            break;
        }
        at = j - 1;
    }
    return {path, ReadIssue::OddLines, at};
}

// Both lines are read before overran is tested, so step only ever gets whole pairs and a final key
// without an explanation is dropped.
ReadReport readPairs(const QString& path,
                     const std::function<void(const QString&, const QString&)>& step) {
    auto reader = TextLineReader::open(path);
    if (!reader) {
        return failedOpen(path);
    }
    while (!reader->atEnd()) {
        const QString key = reader->readLine();
        const QString explanation = reader->readLine();
        if (reader->overran()) {
            break;
        }
        step(key, explanation);
    }
    if (reader->overran()) {
        // The file is read a second time to find where the pairs part; that report replaces
        // Overran.
        return checkDictionaryPairs(path);
    }
    return finished(path, *reader);
}

ReadReport scanLines(const QString& path, const std::function<bool(const QString&)>& step) {
    auto reader = TextLineReader::open(path);
    if (!reader) {
        return failedOpen(path);
    }
    while (!reader->atEnd()) {
        if (!step(reader->readLine())) {
            break;
        }
    }
    return finished(path, *reader);
}

// The line after a blank line is taken even when it is blank too; only that second read can pass
// the end, so overran is tested after it alone.
ReadLines readPhrases(const QString& path) {
    auto reader = TextLineReader::open(path);
    if (!reader) {
        return {{}, failedOpen(path)};
    }
    QStringList phrases;
    while (!reader->atEnd()) {
        QString line = reader->readLine();
        if (line.isEmpty()) {
            line = reader->readLine();
            if (reader->overran()) {
                break;
            }
        }
        phrases << line;
    }
    return {phrases, needsEntries(finished(path, *reader), phrases, QStringLiteral("短语"))};
}

// Non-blank lines are skipped until a blank one, and the next line is a title; a title whose
// separator line is missing is still kept, and the report says Overran.
ReadLines readCategoryTitles(const QString& path) {
    auto reader = TextLineReader::open(path);
    if (!reader) {
        return {{}, failedOpen(path)};
    }
    QStringList titles;
    while (!reader->atEnd()) {
        if (!reader->readLine().isEmpty()) {
            continue;
        }
        const QString title = reader->readLine();
        if (reader->overran()) {
            break;
        }
        titles << title;
        reader->readRawLine();  // the separator, never looked at
        if (reader->overran()) {
            break;
        }
    }
    ReadReport report = finished(path, *reader);
    if (titles.isEmpty() && report.issue != ReadIssue::Empty) {
        report = {path, ReadIssue::NoEntries, 0, QStringLiteral("类别")};
    }
    return {titles, report};
}

// Takes the first line equal to title, whether or not it follows a blank line.
ReadLines loadCategory(const QString& path, const QString& title) {
    auto reader = TextLineReader::open(path);
    if (!reader) {
        return {{}, failedOpen(path)};
    }
    bool found = false;
    while (!reader->atEnd()) {
        if (reader->readLine() == title) {
            found = true;
            break;
        }
    }
    if (!found) {
        return {{}, {path, ReadIssue::TitleGone, 0, title}};
    }
    const QString separator = reader->readLine();
    QStringList sentences;
    bool unmarked = false;
    // Sentences are read only when the separator exists, is blank and is not the last line;
    // otherwise the list is empty and the report comes from finished.
    if (!reader->overran() && !reader->atEnd() && separator.isEmpty()) {
        for (;;) {
            const QString sentence = reader->readLine();
            if (reader->overran()) {
                // Running out of lines here is NoEndMarker rather than Overran, and the sentences
                // read so far are kept.
                unmarked = true;
                break;
            }
            if (sentence.isEmpty()) {
                break;
            }
            sentences << sentence;
            if (leftChars(sentence, 3) == kEndMarker) {
                break;
            }
        }
    }
    if (unmarked) {
        return {sentences, {path, ReadIssue::NoEndMarker}};
    }
    return {sentences, finished(path, *reader)};
}

QString foldLatinCase(QStringView text) {
    QString out = text.toString();
    for (QChar& c : out) {
        if (c.script() == QChar::Script_Latin) {
            c = c.toCaseFolded();
        }
    }
    return out;
}

ReadLines findLinesContaining(const QString& path, const QString& text, LatinCase latin) {
    ReadLines found;
    // text is folded once, and each line only for the comparison; the line is kept as the file has
    // it.
    const bool fold = latin == LatinCase::Ignored;
    const QString wanted = fold ? foldLatinCase(text) : text;
    found.report = scanLines(path, [&](const QString& line) {
        if (containsText(fold ? foldLatinCase(line) : line, wanted)) {
            found.lines << line;
        }
        return true;
    });
    return found;
}

bool breaksLine(const QString& text) {
    return text.contains(u'\r') || text.contains(u'\n') || text.contains(QChar(u'\0'));
}

AppendResult appendWord(const QString& path, const QString& key, const QString& explanation) {
    ignoreFileSizeSignal();
    // This is asked before the open, which creates a missing file, so that a failed write can tell
    // a new file to remove from an old one to cut back.
    const bool existed = QFileInfo::exists(path);
    QFile file(path);
    // Unbuffered: the one write below reaches the file as one system call
    // sequence, and its result is the file's own answer.
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append | QIODevice::Unbuffered)) {
        return AppendResult::Failed;
    }
    const qint64 before = file.size();
    QByteArray bytes;
    if (before > 0) {
        // A LF that follows no CR belongs to the line: only CR or CR LF end it.
        const qint64 tail = qMin<qint64>(2, before);
        if (!file.seek(before - tail)) {
            return AppendResult::Failed;
        }
        const QByteArray last = file.read(tail);
        if (last.size() != tail) {
            return AppendResult::Failed;
        }
        // A file ending in "x\n" ends in neither CR nor CR LF, so CR LF goes first; one ending in
        // CR or CR LF gets none.
        if (!last.endsWith('\r') && !last.endsWith("\r\n")) {
            bytes += "\r\n";
        }
    }
    bytes += encodeText(key) + "\r\n" + encodeText(explanation) + "\r\n";
    const qint64 written = file.write(bytes);
    if (written == bytes.size() && file.flush()) {
        return AppendResult::Written;
    }
    // Whatever part reached the file goes again; a file made just now goes
    // as a whole.
    if (!existed) {
        file.close();
        // A file that is already gone also counts as Failed, since nothing of the entry is left.
        return QFile::remove(path) || !QFileInfo::exists(path) ? AppendResult::Failed
                                                               : AppendResult::Damaged;
    }
    // The size is read back after the resize, and only the old length confirmed there makes the
    // result Failed.
    return file.resize(before) && file.size() == before ? AppendResult::Failed
                                                        : AppendResult::Damaged;
}

}  // namespace worvel
