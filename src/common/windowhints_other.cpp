// Platforms without X11: a tool window has no task-bar button.
#include <QWidget>

#include "windowhints.h"

namespace worvel {

void hideFromTaskbar(QWidget* window) {
    window->setWindowFlag(Qt::Tool, true);
}

}  // namespace worvel
