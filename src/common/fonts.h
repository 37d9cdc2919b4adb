#pragma once
// Fonts keep the Chinese family names of the designs; one substitution
// table maps them onto the faces this system has.

#include <QFont>
#include <QString>

namespace worvel {

// Call once at start-up, before the first window.
void installFontSubstitutions();

QFont designFont(const QString& family, double pointSize, bool bold = false,
                 bool underline = false);

// font, made smaller in steps of a quarter point until text fits into
// widthPx (a design gives a label's place, not the glyph widths of the
// face that draws it).
QFont fitFontToWidth(QFont font, const QString& text, int widthPx);

}  // namespace worvel
