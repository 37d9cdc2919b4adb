#pragma once
// The rules of the system tools panel, free of widgets: the common-commands
// list, the screen sizes typed into the size boxes, the resolution change
// with its undo, and the checks of typed times and dates.

#include <QDate>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTime>
#include <memory>
#include <optional>

#include "systemservices.h"

class QWidget;

namespace worvel {

class Dialogs;

// ---- Common commands -------------------------------------------------------

// Where the common-commands file lies under the program folder.
inline const QString kCommandsFile = QStringLiteral("book/其它/abc.txt");

struct CommonCommands {
    QStringList items;
    int selected = -1;  // -1: nothing selected, the text field stays empty
};

// Every non-empty line is an entry, in file order. The second entry is kept
// out of the list, and the entry then second (the file's third) is
// selected. With fewer than three entries the list shows what there is and
// selects nothing.
CommonCommands commonCommandsFrom(const QStringList& lines);

// ---- Screen resolution -----------------------------------------------------

inline const QString kRebootQuestion = QStringLiteral("You've   to   reboot");
inline const QString kRebootTitle = QStringLiteral("Info");
inline const QString kChangedText = QStringLiteral("Everything's   ok");
inline const QString kChangedTitle = QStringLiteral("It   worked!");
inline const QString kNotSupportedText = QStringLiteral("Mode   not   supported");
inline const QString kNotSupportedTitle = QStringLiteral("Error");

// The pixel count a size box stands for: its leading number rounded to a
// whole number (halves to the even one). Text with no number, and numbers
// beyond a 32-bit whole number, give 0, which no display offers.
int pixelsFromText(QStringView text);

// "确定改变" and "取消改变". The size in force before the last change and
// the display connection opened by it live as long as the panel.
class ResolutionChanger {
public:
    ResolutionChanger(SystemServices& services, Dialogs& dialogs, QWidget* parent);

    // "确定改变": remembers the present size, opens a display connection
    // (releasing one still held), and asks for the typed size.
    void apply(const QString& widthText, const QString& heightText);
    // "取消改变": asks for the remembered size and releases the connection.
    // Without a connection held (no change since the panel opened, or
    // already undone) it does nothing.
    void undo();
    // Asks for a mode and tells the user the outcome; offers a restart when
    // the display needs one.
    void changeRes(int width, int height, int depth);

    QSize savedSize() const { return saved_; }
    bool holdsDisplay() const { return context_ != nullptr; }

private:
    SystemServices& services_;
    Dialogs& dialogs_;
    QWidget* parent_;
    QSize saved_{0, 0};
    std::unique_ptr<DisplayContext> context_;
};

// ---- Clock -----------------------------------------------------------------

inline const QString kTimeFormError = QStringLiteral("输入错误");
inline const QString kDateFormError = QStringLiteral("输入错误,格式为mm/dd/yyyy");
inline const QString kYearError = QStringLiteral("年份不能小于1980");
inline const QString kMonthError = QStringLiteral("月份输入错误");
inline const QString kDateSetPrefix = QStringLiteral("系统时间已设为:");

// The character tests of the time box: empty when they pass, else the
// message. The third character must be ":".
QString timeFormProblem(QStringView text);
// The character tests of the date box, the first that holds deciding.
QString dateFormProblem(QStringView text);

// The time or date a text that passed the tests stands for: hh:mm or
// hh:mm:ss, and mm/dd/yyyy, all digits; nullopt when it is none (25:00,
// 02/30/2000, 00/10/2000).
std::optional<QTime> parseTimeText(QStringView text);
std::optional<QDate> parseDateText(QStringView text);

// "重置时间" and "重置日期" without their boxes: check, set, report. The
// clock is set only for a text that passes the tests and names a real time
// or date; a refusal of the system is shown with its reason. A date is
// reported as set only when it was.
void setTimeFromText(SystemServices& services, Dialogs& dialogs, QWidget* parent,
                     const QString& text);
void setDateFromText(SystemServices& services, Dialogs& dialogs, QWidget* parent,
                     const QString& text);

}  // namespace worvel
