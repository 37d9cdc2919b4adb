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

}  // namespace worvel
