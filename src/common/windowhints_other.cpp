// Platforms without X11: a tool window has no task-bar button, and the
// toolkit knows the frame of a window it has shown.
#include <QWidget>

#include "windowhints.h"

namespace worvel {

void hideFromTaskbar(QWidget* window) {
    window->setWindowFlag(Qt::Tool, true);
}

QMarginsF windowFrame(const QWidget* window) {
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return QMarginsF(client.left() - frame.left(), client.top() - frame.top(),
                     frame.right() - client.right(), frame.bottom() - client.bottom());
}

void placeFrame(QWidget* window, QPoint frameTopLeft) {
    // Here move() places the frame, before the show as after it.
    window->move(frameTopLeft);
}

}  // namespace worvel
