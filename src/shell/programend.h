#pragma once
// Every way the program ends saves what an unload saves. Closing the hub
// unloads its panels itself; this covers the other endings: the application
// quitting by other means (aboutToQuit), the session manager asking for the
// user's data before a logout (commitDataRequest), and SIGTERM, SIGHUP and
// SIGINT, which would otherwise end the process with the playlist unsaved.
//
// None of these has a user in front of a box: while they run the panels'
// close paths, every box goes to the log (standard error) and takes its safe
// answer (OK, Cancel, No, nothing chosen), so a failed save is reported
// without holding the logout or the kill up. A signal never starts the
// farewell sequence; a second one while the first is handled ends the
// program at once.

#include <QObject>
#include <functional>

class QCoreApplication;
class QSocketNotifier;

namespace worvel {

struct AppContext;

class ProgramEnd : public QObject {
    Q_OBJECT
public:
    // closePanels runs the unload path of every loaded panel; it is called
    // once per ending and must do nothing when no panel is loaded.
    ProgramEnd(AppContext& ctx, std::function<void()> closePanels, QObject* parent = nullptr);
    // Puts back the signal handling found before watchSignals.
    ~ProgramEnd() override;

    // aboutToQuit, and commitDataRequest on a GUI application.
    void watch(QCoreApplication* app);

    // SIGTERM, SIGHUP and SIGINT become a clean quit on the event loop: the
    // handler only writes the signal's number into a pipe. A signal ignored
    // when the program started (nohup, a background job) stays ignored.
    // False when the platform has no such signals or the pipe cannot be made.
    bool watchSignals();

    // The signal that ended the program; 0 when none did.
    int endingSignal() const { return endingSignal_; }

public slots:
    // The panels' close paths, with every box logged instead of shown.
    void closePanelsQuietly();
    // The panels' close paths, then the event loop ends; the signal's
    // default action is back in place first, so the next signal ends the
    // program even if a close path hangs.
    void endOnSignal(int signal);

private:
    void readSignalPipe();
    void restoreSignals();
    void defaultSignals();

    AppContext& ctx_;
    std::function<void()> closePanels_;
    QSocketNotifier* notifier_ = nullptr;
    int endingSignal_ = 0;
    bool closing_ = false;
};

// Ends the process by signal's default action (the exit status a parent
// expects from a process that a signal ended), after everything is cleaned
// up. Returns only where the platform has no such action.
void endBySignal(int signal);

}  // namespace worvel
