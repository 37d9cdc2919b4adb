#pragma once
// Window behaviours the toolkit has no portable switch for.

class QWidget;

namespace worvel {

enum class Border {
    FixedDialog,   // fixed size, close button, no minimise/maximise
    FixedNoClose,  // fixed size, no title-bar buttons
    Sizable,       // minimise, maximise and close buttons
    Frameless,     // no frame and no title bar
};

void setBorder(QWidget* window, Border border);

// Keeps the window out of the task bar. Call before the window is shown; the
// hint is sent again on every show.
void hideFromTaskbar(QWidget* window);

// The user cannot move the window: when the window manager moves it, it is
// put back where the program placed it.
void pinWindow(QWidget* window);

}  // namespace worvel
