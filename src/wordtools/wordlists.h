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
    Missing,  // the file could not be opened
    Overran,  // a line was due where the file had ended
};

struct ReadReport {
    QString path;
    ReadIssue issue = ReadIssue::None;
    bool ok() const { return issue == ReadIssue::None; }
};

struct ReadLines {
    QStringList lines;
    ReadReport report;
};

// Every entry in file order: a key line and the explanation line after it.
// The end of the file is tested before the key line only; a key line with
// no explanation line is not handed on and the report says Overran.
ReadReport readPairs(
    const QString& path,
    const std::function<void(const QString& key, const QString& explanation)>& step);

// Every line in file order until step returns false.
ReadReport scanLines(const QString& path, const std::function<bool(const QString& line)>& step);

// The phrases: a blank line is passed over and the line after it taken,
// whatever it holds.
ReadLines readPhrases(const QString& path);

// The category titles: the line after each blank line; the line after a
// title is discarded without being looked at.
ReadLines readCategoryTitles(const QString& path);

// The sentences of the first category whose title line equals title: the
// lines after its separator up to the next blank line, or up to and
// including a line beginning with "900".
ReadLines loadCategory(const QString& path, const QString& title);

// Lines of the file that contain text, in file order.
ReadLines findLinesContaining(const QString& path, const QString& text);

// Appends one entry at the end of the dictionary. A last line without a
// line break gets one first, so the new key never joins the last
// explanation. False when the file cannot be written.
bool appendWord(const QString& path, const QString& key, const QString& explanation);

}  // namespace worvel
