/*
 * Queues a button's click for the next turn of the event loop; pressButton also moves the focus to
 * the button first.
 */
#include "pressbutton.h"

#include <QAbstractButton>
#include <QPointer>
#include <QTimer>

namespace worvel {

void pressButtonKeepingFocus(QAbstractButton* button) {
    if (!button) {
        return;
    }
    // The pointer is checked when the click runs, because the button may have been deleted or
    // disabled by then.
    QPointer<QAbstractButton> target(button);
    QTimer::singleShot(0, button, [target] {
        if (target && target->isEnabled()) {
            target->click();
        }
    });
}

void pressButton(QAbstractButton* button) {
    if (button) {
        button->setFocus(Qt::OtherFocusReason);
    }
    pressButtonKeepingFocus(button);
}

}  // namespace worvel
