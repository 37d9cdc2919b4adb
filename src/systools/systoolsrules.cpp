/*
 * Implements the widget-free rules of the system tools panel: the common-commands list, typed
 * sizes turned into pixel counts, screen-mode changes with an undo, and checking and setting typed
 * times and dates. ResolutionChanger keeps the size read before the last apply and the display
 * connection that apply opened, so undo only acts after an apply; both paths end in changeRes,
 * which reports the outcome through Dialogs. The clock setters run a coarse character check, then
 * a strict parse, then the SystemServices call, and stop with a hint at the first step that fails.
 */
#include "systoolsrules.h"

#include <cmath>
#include <limits>

#include "dialogs.h"
#include "textutil.h"

namespace worvel {

CommonCommands commonCommandsFrom(const QStringList& lines) {
    CommonCommands out;
    for (const QString& line : lines) {
        if (!line.isEmpty()) {
            out.items << line;
        }
    }
    // Example: lines "a", "", "b", "c" give a, b, c; with three entries "b" is dropped, leaving a,
    // c with index 1 ("c", the file's third non-empty line) selected.
    if (out.items.size() >= 3) {
        out.items.removeAt(1);
        out.selected = 1;
    }
    return out;
}

int pixelsFromText(QStringView text) {
    const double value = leadingNumber(text);
    // Converting a NaN or infinite double to int is undefined, so these give 0 instead.
    if (!std::isfinite(value)) {
        return 0;
    }
    // Ties to even (the default rounding mode), as whole-number conversion
    // rounds.
    const double rounded = std::nearbyint(value);
    // Checked before the cast, because converting an out-of-range double to int is undefined.
    if (rounded < std::numeric_limits<int>::min() || rounded > std::numeric_limits<int>::max()) {
        return 0;
    }
    return static_cast<int>(rounded);
}

ResolutionChanger::ResolutionChanger(SystemServices& services, Dialogs& dialogs, QWidget* parent)
    : services_(services), dialogs_(dialogs), parent_(parent) {}

void ResolutionChanger::apply(const QString& widthText, const QString& heightText) {
    // Read before the change so that undo can ask for it again; an invalid size is stored as 0 by
    // 0.
    saved_ = services_.screenSize();
    if (!saved_.isValid()) {
        saved_ = QSize(0, 0);
    }
    // Releases any earlier connection before the new one opens, so at most one is held.
    context_.reset();
    context_ = services_.openDisplay();
    const int width = pixelsFromText(widthText);
    const int height = pixelsFromText(heightText);
    // Without a connection the depth asked for is 0.
    const int depth = context_ ? context_->depth() : 0;
    changeRes(width, height, depth);
}

void ResolutionChanger::undo() {
    // Undo is keyed on the held connection, not the saved size, so a second undo does nothing.
    if (!context_) {
        return;
    }
    const int depth = context_->depth();
    changeRes(saved_.width(), saved_.height(), depth);
    context_.reset();
}

void ResolutionChanger::changeRes(int width, int height, int depth) {
    // Three outcomes: a needed restart offers a yes/no reboot, a change gives an OK notice, and
    // any other code is reported as an unsupported mode.
    const int code = services_.changeDisplayMode(width, height, depth);
    if (code == kDisplayNeedsRestart) {
        const BoxAnswer a = dialogs_.message(
            parent_, {kRebootTitle, kRebootQuestion, BoxIcon::None, BoxButtons::YesNo, true});
        if (a == BoxAnswer::Yes) {
            const ServiceResult r = services_.reboot();
            if (!r.ok) {
                dialogs_.hint(parent_, QStringLiteral("无法重新启动计算机：%1").arg(r.reason),
                              BoxIcon::Warning);
            }
        }
    } else if (code == kDisplayChanged) {
        dialogs_.message(parent_,
                         {kChangedTitle, kChangedText, BoxIcon::None, BoxButtons::Ok, true});
    } else {
        dialogs_.message(
            parent_, {kNotSupportedTitle, kNotSupportedText, BoxIcon::None, BoxButtons::Ok, true});
    }
}

namespace {

// Character positions count code points, so a character outside the BMP is
// one character, as everywhere in the program.
QString charAt(const QList<uint>& cps, qsizetype index) {
    // An index past the end gives an empty string, so short texts fail the separator tests instead
    // of reading out of range.
    return index < cps.size() ? QString::fromUcs4(reinterpret_cast<const char32_t*>(&cps[index]), 1)
                              : QString();
}

QString slice(const QList<uint>& cps, qsizetype from, qsizetype count) {
    // Example: for a three-character text, from -1 becomes 0 and count 4 becomes 3.
    from = qBound<qsizetype>(0, from, cps.size());
    count = qBound<qsizetype>(0, count, cps.size() - from);
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(cps.constData() + from), count);
}

bool allDigits(QStringView s) {
    for (QChar c : s) {
        if (c < u'0' || c > u'9') {
            return false;
        }
    }
    // An empty field is not all digits.
    return !s.isEmpty();
}

void hintNoIcon(Dialogs& dialogs, QWidget* parent, const QString& text) {
    dialogs.hint(parent, text, BoxIcon::None);
}

}  // namespace

QString timeFormProblem(QStringView text) {
    const QList<uint> cps = text.toUcs4();
    // Only the third character is tested here; "12:3x" passes and is rejected later by
    // parseTimeText.
    if (cps.isEmpty() || charAt(cps, 2) != QStringLiteral(":")) {
        return kTimeFormError;
    }
    return {};
}

QString dateFormProblem(QStringView text) {
    const QList<uint> cps = text.toUcs4();
    if (charAt(cps, 2) != QStringLiteral("/") || charAt(cps, 5) != QStringLiteral("/") ||
        cps.isEmpty()) {
        return kDateFormError;
    }
    // The last four characters are the year: "01/02/1979" gives the year error.
    if (leadingNumber(slice(cps, cps.size() - 4, 4)) < 1980) {
        return kYearError;
    }
    const double month = leadingNumber(slice(cps, 0, 2));
    // A month of 00 passes this test; parseDateText rejects it because the date is invalid.
    if (month > 12 || month < 0) {
        return kMonthError;
    }
    return {};
}

std::optional<QTime> parseTimeText(QStringView text) {
    // Lengths here count UTF-16 units, not the code points the form tests use.
    if (text.size() != 5 && text.size() != 8) {
        return std::nullopt;
    }
    const QStringView hh = text.mid(0, 2), mm = text.mid(3, 2);
    // In the five-character form the seconds are taken as 00.
    const QStringView ss = text.size() == 8 ? text.mid(6, 2) : QStringView(u"00");
    if (text[2] != u':' || (text.size() == 8 && text[5] != u':') || !allDigits(hh) ||
        !allDigits(mm) || !allDigits(ss)) {
        return std::nullopt;
    }
    const QTime t(hh.toInt(), mm.toInt(), ss.toInt());
    return t.isValid() ? std::optional<QTime>(t) : std::nullopt;
}

std::optional<QDate> parseDateText(QStringView text) {
    if (text.size() != 10 || text[2] != u'/' || text[5] != u'/') {
        return std::nullopt;
    }
    const QStringView mm = text.mid(0, 2), dd = text.mid(3, 2), yyyy = text.mid(6, 4);
    if (!allDigits(mm) || !allDigits(dd) || !allDigits(yyyy)) {
        return std::nullopt;
    }
    const QDate d(yyyy.toInt(), mm.toInt(), dd.toInt());
    return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
}

void setTimeFromText(SystemServices& services, Dialogs& dialogs, QWidget* parent,
                     const QString& text) {
    const QString problem = timeFormProblem(text);
    if (!problem.isEmpty()) {
        hintNoIcon(dialogs, parent, problem);
        return;
    }
    // Reached when the character tests pass but the text names no real time, such as "25:00".
    const std::optional<QTime> time = parseTimeText(text);
    if (!time) {
        hintNoIcon(dialogs, parent,
                   QStringLiteral("“%1”不是有效的时间，格式为hh:mm或hh:mm:ss").arg(text));
        return;
    }
    const ServiceResult r = services.setTime(*time);
    if (!r.ok) {
        hintNoIcon(dialogs, parent, QStringLiteral("系统时间未能修改：%1").arg(r.reason));
    }
}

void setDateFromText(SystemServices& services, Dialogs& dialogs, QWidget* parent,
                     const QString& text) {
    const QString problem = dateFormProblem(text);
    if (!problem.isEmpty()) {
        hintNoIcon(dialogs, parent, problem);
        return;
    }
    const std::optional<QDate> date = parseDateText(text);
    if (!date) {
        hintNoIcon(dialogs, parent,
                   QStringLiteral("“%1”不是有效的日期，格式为mm/dd/yyyy").arg(text));
        return;
    }
    const ServiceResult r = services.setDate(*date);
    if (!r.ok) {
        hintNoIcon(dialogs, parent, QStringLiteral("系统日期未能修改：%1").arg(r.reason));
        return;
    }
    // Only a date is confirmed on success; a time that was set is not reported.
    hintNoIcon(dialogs, parent, kDateSetPrefix + text);
}

}  // namespace worvel
