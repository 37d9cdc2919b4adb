#include "programend.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>
#include <utility>
#if QT_CONFIG(sessionmanager)
#include <QSessionManager>
#endif

#include "appcontext.h"
#include "dialogs.h"

namespace worvel {

namespace {

// Stands in for the real boxes while the program ends without a user to
// answer them: each box is written to the log and takes the answer that
// changes nothing.
class LoggedDialogs final : public Dialogs {
public:
    BoxAnswer message(QWidget*, const MessageBoxSpec& box) override {
        qWarning("Worvel 结束时的%s：%s", qUtf8Printable(box.title), qUtf8Printable(box.text));
        switch (box.buttons) {
            case BoxButtons::Ok:
                return BoxAnswer::Ok;
            case BoxButtons::OkCancel:
                return BoxAnswer::Cancel;
            case BoxButtons::YesNo:
                return BoxAnswer::No;
        }
        return BoxAnswer::Cancel;
    }
    std::optional<QString> openFile(QWidget*, const QString&, const QString&,
                                    const QString&) override {
        return std::nullopt;
    }
    std::optional<QColor> chooseColor(QWidget*, const QColor&) override { return std::nullopt; }
    std::optional<QString> inputBox(QWidget*, const QString&, const QString&,
                                    const QString&) override {
        return std::nullopt;
    }
};

}  // namespace

ProgramEnd::ProgramEnd(AppContext& ctx, std::function<void()> closePanels, QObject* parent)
    : QObject(parent), ctx_(ctx), closePanels_(std::move(closePanels)) {}

ProgramEnd::~ProgramEnd() {
    restoreSignals();
}

void ProgramEnd::watch(QCoreApplication* app) {
    // Closing the hub has unloaded every panel by then; this is for the
    // quits that close no window first.
    connect(app, &QCoreApplication::aboutToQuit, this, &ProgramEnd::closePanelsQuietly);
#if QT_CONFIG(sessionmanager)
    if (auto* gui = qobject_cast<QGuiApplication*>(app)) {
        // The session manager waits for this answer before it logs out:
        // saved data is all it asks for.
        connect(
            gui, &QGuiApplication::commitDataRequest, this,
            [this](QSessionManager&) { closePanelsQuietly(); }, Qt::DirectConnection);
    }
#endif
}

void ProgramEnd::closePanelsQuietly() {
    if (closing_) {
        return;
    }
    closing_ = true;
    LoggedDialogs logged;
    Dialogs* shown = std::exchange(ctx_.dialogs, &logged);
    closePanels_();
    ctx_.dialogs = shown;
    closing_ = false;
}

void ProgramEnd::endOnSignal(int signal) {
    if (endingSignal_ != 0) {
        return;
    }
    endingSignal_ = signal;
    defaultSignals();
    closePanelsQuietly();
    // exit ends every event loop at once, a box's included; Qt's quit may
    // first ask each window to close, and a window may refuse.
    QCoreApplication::exit(0);
}

}  // namespace worvel
