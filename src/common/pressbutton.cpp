#include "pressbutton.h"

#include <QAbstractButton>
#include <QPointer>
#include <QTimer>

namespace worvel {

void pressButton(QAbstractButton* button) {
    if (!button) {
        return;
    }
    button->setFocus(Qt::OtherFocusReason);
    QPointer<QAbstractButton> target(button);
    QTimer::singleShot(0, button, [target] {
        if (target && target->isEnabled()) {
            target->click();
        }
    });
}

}  // namespace worvel
