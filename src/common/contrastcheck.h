#pragma once
// How readable a window's texts are as they are drawn: every visible
// caption, button, box, list and menu bar is measured against the fill that
// really lies behind its letters (a colour, a style's gradient or a
// picture), with the rule readability guidelines give for body text.
//
// The letters are found by drawing the window twice, once with the
// control's text colours made transparent: the pixels that change are the
// letters, and the second drawing holds the fill under them. A text on a
// picture is judged by the darkest (or lightest) tenth of what lies under
// it, so a caption that a picture swallows in part still fails.

#include <QList>
#include <QString>

#include "colors.h"

class QWidget;

namespace worvel {

struct TextContrast {
    QString control;  // the control's objectName (its class when unnamed)
    QString text;     // what it shows, for the report
    double ratio = 0;  // against its fill, 1 .. 21
};

// Each enabled, visible text of window, with its contrast. Disabled
// controls are left out, as the guidelines leave them.
QList<TextContrast> textContrasts(QWidget* window);

}  // namespace worvel
