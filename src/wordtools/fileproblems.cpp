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
                continue;
            case ReadIssue::Missing:
                line = QStringLiteral("找不到数据文件 %1，无法读取。").arg(file);
                break;
            case ReadIssue::Overran:
                line =
                    QStringLiteral("数据文件 %1 在应有内容的地方提前结束，只用上了已读到的部分。")
                        .arg(file);
                break;
        }
        if (!lines.contains(line)) {
            lines << line;
        }
    }
    return lines.join(u'\n');
}

void tellReadProblems(Dialogs& dialogs, QWidget* parent, const QList<ReadReport>& reports) {
    const QString text = readProblemText(reports);
    if (!text.isEmpty()) {
        dialogs.hint(parent, text, BoxIcon::Warning);
    }
}

}  // namespace worvel
