#include "systemservices.h"

#include <QProcess>

namespace worvel {

bool startCommandLine(SystemServices& services, const QString& commandLine) {
    QStringList words = QProcess::splitCommand(commandLine);
    if (words.isEmpty()) {
        return false;
    }
    const QString program = words.takeFirst();
    return services.startDetached(program, words);
}

}  // namespace worvel
