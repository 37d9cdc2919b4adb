#pragma once
// The readers and the writer of the word-list files: the dictionary
// (tmai.bat), the phrase file (rich.bat), the sentence file (900.bat) and the
// common-sentence file (1qian.bat).
//
// Each reader follows its file's layout and makes no test beyond it; the
// quirks are deliberate (a blank phrase line makes the next line a phrase
// unread-checked, the line after a category title is discarded unseen).
// Where a file breaks its layout so that a line is due at the end of the
// file, or the file is missing, the reader stops there, keeps what it has
// read and says so in its report; the panel tells the user.

#include <QString>
#include <QStringList>
#include <functional>

namespace worvel {

enum class ReadIssue {
    None,
    Missing,      // no such file
    NotAFile,     // a folder (or a device) stands in its place
    Unreadable,   // there, but it could not be opened or read
    Empty,        // not a single byte
    NoEntries,    // read, but nothing the list needs (detail: what is missing)
    Overran,      // a line was due where the file had ended
    OddLines,     // a dictionary of an odd number of lines (line: where pairs part)
    TitleGone,    // no line equals the category title (detail: the title)
    NoEndMarker,  // the last category ran to the end with no "900" line
};

struct ReadReport {
    ReadReport() = default;
    ReadReport(QString path_, ReadIssue issue_ = ReadIssue::None, qint64 line_ = 0,
               QString detail_ = {})
        : path(std::move(path_)), issue(issue_), line(line_), detail(std::move(detail_)) {}

    QString path;
    ReadIssue issue = ReadIssue::None;
    qint64 line = 0;  // 1-based, where the issue names one
    QString detail;
    bool ok() const { return issue == ReadIssue::None; }
};

// Why path could not be opened for reading: Missing, NotAFile or Unreadable.
ReadIssue openFailure(const QString& path);

// For a dictionary of an odd number of lines, about where keys and
// explanations begin to stand in each other's places, as far as the text
// shows it (explanations hold Chinese, keys as a rule do not): the first
// entry that cannot be right (a blank key, or a Chinese key explained
// without Chinese; else the last line, which has no partner), moved back
// over the entries before it whose explanation holds no Chinese, or to a
// blank line among them. The report is OddLines, or None when the line
// count is even after all.
ReadReport checkDictionaryPairs(const QString& path);

struct ReadLines {
    QStringList lines;
    ReadReport report;
};

// Every entry in file order: a key line and the explanation line after it.
// The end of the file is tested before the key line only; a key line with
// no explanation line is not handed on and the report says OddLines.
ReadReport readPairs(
    const QString& path,
    const std::function<void(const QString& key, const QString& explanation)>& step);

// Every line in file order until step returns false.
ReadReport scanLines(const QString& path, const std::function<bool(const QString& line)>& step);

// The phrases: a blank line is passed over and the line after it taken,
// whatever it holds. A file of nothing but blank phrases is NoEntries.
ReadLines readPhrases(const QString& path);

// The category titles: the line after each blank line; the line after a
// title is discarded without being looked at. No title at all is NoEntries.
ReadLines readCategoryTitles(const QString& path);

// The sentences of the first category whose title line equals title: the
// lines after its separator up to the next blank line, or up to and
// including a line beginning with "900". A title no line equals is
// TitleGone; sentences that run to the end of the file without a blank line
// or a "900" line are all kept, and the report says NoEndMarker.
ReadLines loadCategory(const QString& path, const QString& title);

// How a search treats the case of Latin letters; every other character
// (Chinese among them) is always compared exactly.
enum class LatinCase { Exact, Ignored };

// Lines of the file that contain text, in file order.
ReadLines findLinesContaining(const QString& path, const QString& text,
                              LatinCase latin = LatinCase::Exact);

// text with every Latin letter in its case-folded form and every other
// character as it is; one character for one, so positions stay.
QString foldLatinCase(QStringView text);

// A key or explanation that cannot be one line of the file.
bool breaksLine(const QString& text);

enum class AppendResult {
    Written,
    Failed,   // nothing changed: the file is as it was
    Damaged,  // the write failed and the file could not be cut back
};

// Appends one entry at the end of the dictionary in a single write. A last
// line without a line break gets one first, so the new key never joins the
// last explanation. A short or failed write (a full disk, the file-size
// limit) is cut back to the old length, so the file holds the whole entry
// or none of it. The caller holds the dictionary's lock.
AppendResult appendWord(const QString& path, const QString& key, const QString& explanation);

}  // namespace worvel
