/*
 * Routes the program's modal dialogs through one interface with two forms: QtDialogs shows real Qt
 * boxes and pickers, while ScriptedDialogs records each request in shown_ and answers from queues
 * filled in advance. Both take a MessageBoxSpec and give back a BoxAnswer, or an optional result
 * for the pickers. A scripted dialog takes the first entry of its own queue, so answers must be
 * queued in the order the dialogs will appear. A scripted dialog with an empty queue ends the run.
 */
#include "dialogs.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QSpacerItem>
#include <QtGlobal>

namespace worvel {

namespace {

// A box with a short text ("添加成功") would be so narrow that the window
// manager cuts its title to "…" between the title bar's buttons. The box
// sizes itself to its layout, so a spacer across the bottom row sets the
// least width: the title with room for the title bar's buttons.
void keepTitleReadable(QMessageBox& mb) {
    // With any other layout the box is left at its natural width.
    auto* grid = qobject_cast<QGridLayout*>(mb.layout());
    if (!grid) {
        return;
    }
    // A title 150 px wide gives qMax(260, 150 + 160) = 310 px; a short title still gets 260 px.
    const int least = qMax(260, mb.fontMetrics().horizontalAdvance(mb.windowTitle()) + 160);
    // The spacer goes into a new row spanning every column, so it widens the box without moving
    // the text or buttons.
    grid->addItem(new QSpacerItem(least, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

}  // namespace

BoxAnswer QtDialogs::message(QWidget* parent, const MessageBoxSpec& box) {
    QMessageBox mb(parent);
    mb.setWindowTitle(box.title);
    mb.setText(box.text);
    switch (box.icon) {
        case BoxIcon::None:
            mb.setIcon(QMessageBox::NoIcon);
            break;
        case BoxIcon::Information:
            mb.setIcon(QMessageBox::Information);
            break;
        case BoxIcon::Warning:
            mb.setIcon(QMessageBox::Warning);
            break;
        case BoxIcon::Critical:
            mb.setIcon(QMessageBox::Critical);
            break;
        case BoxIcon::Question:
            mb.setIcon(QMessageBox::Question);
            break;
    }
    switch (box.buttons) {
        case BoxButtons::Ok:
            mb.setStandardButtons(QMessageBox::Ok);
            break;
        case BoxButtons::OkCancel:
            mb.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            break;
        case BoxButtons::YesNo:
            mb.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            break;
    }
    // A box with only Ok has no negative button, so safeDefault does nothing there.
    if (box.safeDefault && box.buttons != BoxButtons::Ok) {
        mb.setDefaultButton(box.buttons == BoxButtons::YesNo ? QMessageBox::No : QMessageBox::Cancel);
    }
    // Application-modal, as the program's boxes have always been: while a
    // box waits, no other window (the hub above all) may unload the panel
    // that asked.
    mb.setWindowModality(Qt::ApplicationModal);
    // systemModal adds only the stay-on-top flag; the modality stays application-wide.
    if (box.systemModal) {
        mb.setWindowFlag(Qt::WindowStaysOnTopHint);
    }
    keepTitleReadable(mb);
    // Ok and any other result fall through to the checks below.
    switch (mb.exec()) {
        case QMessageBox::Cancel:
            return BoxAnswer::Cancel;
        case QMessageBox::Yes:
            return BoxAnswer::Yes;
        case QMessageBox::No:
            return BoxAnswer::No;
        default:
            break;
    }
    // Closing a two-choice box with its close button means the negative answer.
    if (box.buttons == BoxButtons::OkCancel && mb.clickedButton() == nullptr) {
        return BoxAnswer::Cancel;
    }
    // This includes an Ok-only box that is closed without a click.
    return BoxAnswer::Ok;
}

std::optional<QString> QtDialogs::openFile(QWidget* parent, const QString& title,
                                           const QString& folder, const QString& filter) {
    const QString f = QFileDialog::getOpenFileName(parent, title, folder, filter);
    // A cancelled dialog returns an empty name, so an empty path and a cancel both give nullopt.
    if (f.isEmpty()) {
        return std::nullopt;
    }
    return f;
}

std::optional<QColor> QtDialogs::chooseColor(QWidget* parent, const QColor& initial) {
    const QColor c = QColorDialog::getColor(initial, parent);
    // Cancelling the colour dialog yields an invalid colour.
    if (!c.isValid()) {
        return std::nullopt;
    }
    return c;
}

std::optional<QString> QtDialogs::inputBox(QWidget* parent, const QString& title,
                                           const QString& prompt, const QString& value) {
    bool ok = false;
    // The ok flag tells a cancel from an accepted empty text, which is returned as an empty
    // string.
    const QString s = QInputDialog::getText(parent, title, prompt, QLineEdit::Normal, value, &ok);
    if (!ok) {
        return std::nullopt;
    }
    return s;
}

namespace {

template <typename T>
T takeOrDie(QList<T>& queue, const char* what, const QString& context) {
    if (queue.isEmpty()) {
        // qFatal stops the run and names the dialog kind and its context, so the missing answer
        // can be found.
        qFatal("unscripted %s: %s", what, qPrintable(context));
    }
    return queue.takeFirst();
}

}  // namespace

BoxAnswer ScriptedDialogs::message(QWidget*, const MessageBoxSpec& box) {
    shown_ << Shown{QStringLiteral("message"), box};
    // Ok-only boxes are still recorded but use up no scripted answer.
    if (box.buttons == BoxButtons::Ok) {
        return BoxAnswer::Ok;
    }
    return takeOrDie(answers_, "message box", box.title + QStringLiteral(": ") + box.text);
}

std::optional<QString> ScriptedDialogs::openFile(QWidget*, const QString& title,
                                                 const QString& folder, const QString& filter) {
    // The title and the folder with its filter are packed into a MessageBoxSpec's leading fields,
    // so texts() lists this dialog with the boxes.
    shown_ << Shown{QStringLiteral("openFile"), {title, folder + QStringLiteral(" ") + filter}};
    return takeOrDie(files_, "open-file dialog", title);
}

std::optional<QColor> ScriptedDialogs::chooseColor(QWidget*, const QColor& initial) {
    shown_ << Shown{QStringLiteral("color"), {QString(), initial.name()}};
    return takeOrDie(colors_, "colour dialog", initial.name());
}

std::optional<QString> ScriptedDialogs::inputBox(QWidget*, const QString& title,
                                                 const QString& prompt, const QString& value) {
    shown_ << Shown{QStringLiteral("input"), {title, prompt}};
    // The prefilled value plays no part in a scripted answer.
    Q_UNUSED(value);
    return takeOrDie(inputs_, "input box", title + QStringLiteral(": ") + prompt);
}

// Collects the text field of every recorded dialog, pickers included, in the order they were
// shown.
QStringList ScriptedDialogs::texts() const {
    QStringList out;
    for (const auto& s : shown_) {
        out << s.box.text;
    }
    return out;
}

}  // namespace worvel
