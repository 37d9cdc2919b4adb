// Where GLib is not at hand: Qt's splitter, which knows double quotes only.
#include "commandline.h"

#include <QProcess>

namespace worvel {

std::optional<QStringList> splitCommandLine(const QString& line) {
    if (line.count(u'"') % 2 != 0 || line.contains(QChar(0))) {
        return std::nullopt;
    }
    return QProcess::splitCommand(line);
}

}  // namespace worvel
