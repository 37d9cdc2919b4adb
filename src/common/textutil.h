#pragma once
// Text comparison and number conversion shared by every panel.
//
// Comparisons are exact and case-sensitive with no trimming. "Characters"
// are code points, so a Chinese character (or any character outside the
// BMP) counts as one.

#include <QString>
#include <QStringView>

namespace worvel {

// The first n characters of text (all of it when shorter).
QStringView leftChars(QStringView text, qsizetype n);

// True when the first n characters of a and b are equal.
bool sameFirstChars(QStringView a, QStringView b, qsizetype n);

// True when text contains part anywhere (an empty part is contained).
inline bool containsText(QStringView text, QStringView part) {
    return text.contains(part, Qt::CaseSensitive);
}

inline bool sameText(QStringView a, QStringView b) {
    return a == b;
}

// The number at the start of a text: leading blanks (spaces, tabs) are
// skipped, an optional sign, digits with an optional decimal point and an
// optional exponent are read up to the first character that cannot continue
// the number. No number gives 0.
double leadingNumber(QStringView text);

}  // namespace worvel
