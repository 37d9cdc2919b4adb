#pragma once
// What the system tools ask of the operating system, behind one interface:
// the program uses the platform's back end, tests a recording fake, so no
// test touches this machine's clock, power, screen or files.

#include <QDate>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTime>
#include <memory>

namespace worvel {

// A service that may refuse: ok, or the reason it gave.
struct ServiceResult {
    bool ok = false;
    QString reason;

    static ServiceResult done() { return {true, {}}; }
    static ServiceResult failed(const QString& why) { return {false, why}; }
};

// What the Trash did with one file.
struct TrashResult {
    enum Outcome {
        Moved,    // in the Trash, where the file manager can put it back
        NoTrash,  // no Trash can take it (another filesystem without one)
        Failed,   // a Trash was there, but the file could not be moved
    };
    Outcome outcome = Failed;
    QString reason;  // why not, for Failed
};

// What deleting asks of the system, kept apart so that a test can put
// failures in front of the real Trash.
class TrashMover {
public:
    virtual ~TrashMover() = default;
    // Moves one file to the user's Trash; a link is moved itself, never
    // its target.
    virtual TrashResult moveToTrash(const QString& path) = 0;
    // Removes one file or link for good: only for files no Trash can take,
    // and only once the user has agreed.
    virtual ServiceResult removeForGood(const QString& path) = 0;
};

// An open connection to the display, kept by the resolution change from
// one command to its undo. Closing it is destroying it, so a released
// connection cannot be used again.
class DisplayContext {
public:
    virtual ~DisplayContext() = default;
    // Colour depth of the display in bits per pixel.
    virtual int depth() const = 0;
};

// Result codes of a display mode change.
enum DisplayChange : int {
    kDisplayChanged = 0,
    kDisplayNeedsRestart = 1,
    kDisplayNotSupported = 2,
};

class SystemServices : public TrashMover {
public:
    virtual ~SystemServices() = default;

    // The logged-on user's login name; empty when it cannot be found.
    virtual QString userName() = 0;
    // 0 normal start, 1 fail-safe start, 2 fail-safe start with network.
    virtual int bootMode() = 0;
    // Opens or closes the CD tray. Whatever happens is ignored: no drive,
    // no tray, a busy drive.
    virtual void setCdDoor(bool open) = 0;

    // Starts a program with its arguments and does not wait for it. No shell
    // stands in between: the words are passed as they are.
    virtual bool startDetached(const QString& program, const QStringList& arguments) = 0;

    // The present screen size in pixels (empty when there is no display).
    virtual QSize screenSize() = 0;
    // A connection to the display; null when there is none.
    virtual std::unique_ptr<DisplayContext> openDisplay() = 0;
    // Asks for the mode of this size and depth: kDisplayChanged,
    // kDisplayNeedsRestart, or any other value for "not supported".
    virtual int changeDisplayMode(int width, int height, int depth) = 0;

    // Asks the system to restart; the user may be asked for permission.
    virtual ServiceResult reboot() = 0;
    // Sets the local time of day, keeping today's date.
    virtual ServiceResult setTime(const QTime& time) = 0;
    // Sets the local date, keeping the present time of day.
    virtual ServiceResult setDate(const QDate& date) = 0;

    // Starts the system's volume control; false when none is installed or
    // it cannot be started.
    virtual bool startVolumeControl() = 0;
};

// The services of the platform this program was built for.
std::unique_ptr<SystemServices> createSystemServices();

enum class RunResult {
    Started,
    NothingToRun,  // an empty line, or blanks only
    NotStarted,    // no such program, or it could not be started
    CannotParse,   // an open quote, or a backslash at the very end
};

// Starts a command line: split into words as a POSIX shell splits them
// (single and double quotes group, a backslash escapes; nothing is
// expanded or chained), the first word is the program. A line that cannot
// be split starts nothing rather than part of it.
RunResult startCommandLine(SystemServices& services, const QString& commandLine);

}  // namespace worvel
