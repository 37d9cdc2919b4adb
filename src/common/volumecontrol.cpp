/*
 * Tries three volume-control commands in order on PATH and starts the first found, detached, with
 * its remaining words as arguments; a found program that cannot start ends the search with false.
 */
#include "volumecontrol.h"

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace worvel {

bool startVolumeControl() {
    const QList<QStringList> candidates = {
        {QStringLiteral("pavucontrol")},
        {QStringLiteral("gnome-control-center"), QStringLiteral("sound")},
        {QStringLiteral("pavucontrol-qt")},
    };
    for (const QStringList& command : candidates) {
        const QString program = QStandardPaths::findExecutable(command.first());
        if (!program.isEmpty()) {
            return QProcess::startDetached(program, command.mid(1));
        }
    }
    return false;
}

}  // namespace worvel
