#pragma once
// Press-a-button: invoke a command from inside another handler. The button
// gets the focus now and its click runs once the current handler has
// returned, as a queued Enter key press would. A button that is disabled (or
// gone) by then ignores it.

class QAbstractButton;

namespace worvel {

void pressButton(QAbstractButton* button);
// The same, with the focus left where it is: for a box whose Enter runs a
// command while the user goes on typing in it.
void pressButtonKeepingFocus(QAbstractButton* button);

}  // namespace worvel
