#pragma once
// Window behaviours the toolkit has no portable switch for.
//
// Positions in the window designs are those of the outer frame. The toolkit
// learns a window's frame only after the window manager has framed it, so a
// window moved by the toolkit's own frame guess lands a title bar too high
// when the move comes first. Here every placement goes by the frame the
// window manager itself reports, asked before the window is mapped.

#include <QMargins>
#include <QPoint>
#include <Qt>

class QWidget;

namespace worvel {

enum class Border {
    FixedDialog,   // fixed size, close button, no minimise/maximise
    FixedNoClose,  // fixed size, no title-bar buttons
    Sizable,       // minimise, maximise and close buttons
    Frameless,     // no frame and no title bar
};

// type: Qt::Window for a main window, Qt::Dialog for a window that belongs
// to another (a panel of the hub).
void setBorder(QWidget* window, Border border, Qt::WindowType type = Qt::Window);

// Keeps the window out of the task bar. Call before the window is shown; the
// hint is sent again on every show.
void hideFromTaskbar(QWidget* window);

// The user cannot move the window: when the window manager moves it, it is
// put back where the program placed it.
void pinWindow(QWidget* window);

// The frame the window manager puts around the window, in logical pixels
// (fractions of one with a scale factor): none without a window manager,
// or for a frameless window. Before the window is first shown the window
// manager is asked what its frame will be, so the answer holds before the
// window is mapped.
QMarginsF windowFrame(const QWidget* window);

// Puts the window's frame top-left at this screen point (logical pixels),
// whether the window is shown yet or not. Place a window before showing it:
// it is then mapped where it belongs, with nothing moving afterwards.
void placeFrame(QWidget* window, QPoint frameTopLeft);

// Makes window a secondary window of owner: the window manager keeps it
// above the owner and minimises it with the owner, so activating the owner
// never covers it. Call before showing the window.
void keepAbove(QWidget* window, QWidget* owner);

}  // namespace worvel
