#include "textutil.h"

namespace worvel {

QStringView leftChars(QStringView text, qsizetype n) {
    if (n <= 0) {
        return text.first(0);
    }
    qsizetype units = 0;
    qsizetype chars = 0;
    while (units < text.size() && chars < n) {
        // A high surrogate with no low one after it counts as a character on its own. With n = 2,
        // "a😀b" gives 3 UTF-16 units.
        const bool pair = text[units].isHighSurrogate() && units + 1 < text.size() &&
                          text[units + 1].isLowSurrogate();
        units += pair ? 2 : 1;
        ++chars;
    }
    return text.first(units);
}

bool sameFirstChars(QStringView a, QStringView b, qsizetype n) {
    return leftChars(a, n) == leftChars(b, n);
}

double leadingNumber(QStringView text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto at = [&](qsizetype k) { return k < n ? text[k] : QChar(); };
    while (i < n && (text[i] == u' ' || text[i] == u'\t')) {
        ++i;
    }
    const qsizetype start = i;
    if (at(i) == u'+' || at(i) == u'-') {
        ++i;
    }
    qsizetype digits = 0;
    auto isAsciiDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    while (isAsciiDigit(at(i))) {
        ++i;
        ++digits;
    }
    if (at(i) == u'.') {
        ++i;
        while (isAsciiDigit(at(i))) {
            ++i;
            ++digits;
        }
    }
    // A bare sign or a lone point, such as "-." or "+x", counts as no number.
    if (digits == 0) {
        return 0.0;
    }
    qsizetype end = i;
    // An exponent counts only when at least one digit follows it.
    if (at(i) == u'e' || at(i) == u'E') {
        qsizetype j = i + 1;
        if (at(j) == u'+' || at(j) == u'-') {
            ++j;
        }
        if (isAsciiDigit(at(j))) {
            while (isAsciiDigit(at(j))) {
                ++j;
            }
            // The end moves only here, so "2e+" reads as 2 and "1.5E3x" as 1500.
            end = j;
        }
    }
    bool ok = false;
    // The slice holds only a sign, digits, a point and an exponent, so the ok flag is the last
    // guard.
    const double value = text.sliced(start, end - start).toString().toDouble(&ok);
    return ok ? value : 0.0;
}

}  // namespace worvel
