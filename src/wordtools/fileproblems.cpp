/*
 * Turns the read reports a handler gathered into one warning for the user, a line for each
 * distinct problem with the file path in native separators. tellReadProblems builds the text with
 * readProblemText and shows a hint box through Dialogs only when there is something to say, so a
 * caller can pass every report it collected, the trouble-free ones included.
 */
#include "fileproblems.h"

#include <QDir>

#include "dialogs.h"

namespace worvel {

QString readProblemText(const QList<ReadReport>& reports) {
    QStringList lines;
    for (const ReadReport& r : reports) {
        const QString file = QDir::toNativeSeparators(r.path);
        QString line;
        switch (r.issue) {
            case ReadIssue::None:
                // A report without an issue adds no line; the continue moves on to the next report
                // and also skips the duplicate check below.
                continue;
            case ReadIssue::Missing:
                line = QStringLiteral("找不到数据文件 %1，无法读取。").arg(file);
                break;
            case ReadIssue::NotAFile:
                line = QStringLiteral("%1 不是一个文件（可能是文件夹），无法读取。").arg(file);
                break;
            case ReadIssue::Unreadable:
                line = QStringLiteral("数据文件 %1 无法读取（没有读取权限或读取出错）。").arg(file);
                break;
            case ReadIssue::Empty:
                line = QStringLiteral("数据文件 %1 是空的，没有任何内容。").arg(file);
                break;
            case ReadIssue::NoEntries:
                line = QStringLiteral("数据文件 %1 里找不到任何%2。").arg(file, r.detail);
                break;
            case ReadIssue::Overran:
                line =
                    QStringLiteral("数据文件 %1 在应有内容的地方提前结束，只用上了已读到的部分。")
                        .arg(file);
                break;
            case ReadIssue::OddLines:
                // The path fills %1 and the report's line number fills %2; each arg() replaces the
                // lowest-numbered marker still left.
                line = QStringLiteral(
                           "词典文件 %1 的行数是奇数，单词行和解释行无法两两配对：大约从第 %2 "
                           "行起两者错开，其后的词条都会读错。")
                           .arg(file)
                           .arg(r.line);
                break;
            case ReadIssue::TitleGone:
                line = QStringLiteral(
                           "数据文件 %1 里已经没有类别“%2”，列不出它的句子"
                           "（文件可能在打开本页后被改过）。")
                           .arg(file, r.detail);
                break;
            case ReadIssue::NoEndMarker:
                line = QStringLiteral(
                           "数据文件 %1 的最后一类没有以“900”开头的结束句，文件可能"
                           "不完整；读到的句子都已列出。")
                           .arg(file);
                break;
        }
        // Two reports of the same issue for the same file give identical text, so the box names it
        // once; lines keep the order in which they first appear.
        if (!lines.contains(line)) {
            lines << line;
        }
    }
    return lines.join(u'\n');
}

void tellReadProblems(Dialogs& dialogs, QWidget* parent, const QList<ReadReport>& reports) {
    const QString text = readProblemText(reports);
    // An empty list, or one whose reports all have no issue, shows no box at all.
    if (!text.isEmpty()) {
        dialogs.hint(parent, text, BoxIcon::Warning);
    }
}

}  // namespace worvel
