/*
 * Runs a typed command line by splitting it into words and handing them to the services' detached
 * start.
 */
#include "systemservices.h"

#include "commandline.h"

namespace worvel {

RunResult startCommandLine(SystemServices& services, const QString& commandLine) {
    std::optional<QStringList> words = splitCommandLine(commandLine);
    if (!words) {
        return RunResult::CannotParse;
    }
    if (words->isEmpty()) {
        return RunResult::NothingToRun;
    }
    // takeFirst leaves only the arguments in words.
    const QString program = words->takeFirst();
    return services.startDetached(program, *words) ? RunResult::Started : RunResult::NotStarted;
}

}  // namespace worvel
