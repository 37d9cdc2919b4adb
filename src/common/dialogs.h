#pragma once
// Every modal box the program shows goes through Dialogs, so tests can
// script the answers and see what the user would have been told.

#include <QColor>
#include <QList>
#include <QString>
#include <optional>

class QWidget;

namespace worvel {

enum class BoxIcon { None, Information, Warning, Critical, Question };
enum class BoxButtons { Ok, OkCancel, YesNo };
enum class BoxAnswer { Ok, Cancel, Yes, No };

struct MessageBoxSpec {
    QString title;
    QString text;
    BoxIcon icon = BoxIcon::None;
    BoxButtons buttons = BoxButtons::Ok;
    bool systemModal = false;
    // Enter answers No or Cancel: for questions whose yes cannot be undone.
    bool safeDefault = false;
};

inline const QString kHintTitle = QStringLiteral("提示");

class Dialogs {
public:
    virtual ~Dialogs() = default;

    virtual BoxAnswer message(QWidget* parent, const MessageBoxSpec& box) = 0;
    // nullopt when the user cancels.
    virtual std::optional<QString> openFile(QWidget* parent, const QString& title,
                                            const QString& folder, const QString& filter) = 0;
    virtual std::optional<QColor> chooseColor(QWidget* parent, const QColor& initial) = 0;
    virtual std::optional<QString> inputBox(QWidget* parent, const QString& title,
                                            const QString& prompt, const QString& value) = 0;

    // The hint box: title "提示", an OK button.
    void hint(QWidget* parent, const QString& text, BoxIcon icon = BoxIcon::Information) {
        message(parent, {kHintTitle, text, icon, BoxButtons::Ok, false});
    }
};

class QtDialogs final : public Dialogs {
public:
    BoxAnswer message(QWidget* parent, const MessageBoxSpec& box) override;
    std::optional<QString> openFile(QWidget* parent, const QString& title, const QString& folder,
                                    const QString& filter) override;
    std::optional<QColor> chooseColor(QWidget* parent, const QColor& initial) override;
    std::optional<QString> inputBox(QWidget* parent, const QString& title, const QString& prompt,
                                    const QString& value) override;
};

// For tests: records every box and answers from queues. A box with only an
// OK button needs no script. A box that asks for a choice with no scripted
// answer aborts the test run at once, so a forgotten answer fails loudly
// instead of hanging on an invisible window.
class ScriptedDialogs final : public Dialogs {
public:
    struct Shown {
        QString kind;  // "message", "openFile", "color", "input"
        MessageBoxSpec box;
    };

    BoxAnswer message(QWidget* parent, const MessageBoxSpec& box) override;
    std::optional<QString> openFile(QWidget* parent, const QString& title, const QString& folder,
                                    const QString& filter) override;
    std::optional<QColor> chooseColor(QWidget* parent, const QColor& initial) override;
    std::optional<QString> inputBox(QWidget* parent, const QString& title, const QString& prompt,
                                    const QString& value) override;

    void queueAnswer(BoxAnswer a) { answers_ << a; }
    void queueFile(std::optional<QString> f) { files_ << f; }
    void queueColor(std::optional<QColor> c) { colors_ << c; }
    void queueInput(std::optional<QString> s) { inputs_ << s; }

    const QList<Shown>& shown() const { return shown_; }
    QStringList texts() const;
    void clear() { shown_.clear(); }

private:
    QList<Shown> shown_;
    QList<BoxAnswer> answers_;
    QList<std::optional<QString>> files_;
    QList<std::optional<QColor>> colors_;
    QList<std::optional<QString>> inputs_;
};

}  // namespace worvel
