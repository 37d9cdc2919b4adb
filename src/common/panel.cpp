#include "panel.h"

#include <QCloseEvent>
#include <QLabel>

#include "art.h"

namespace worvel {

Panel::Panel(const QString& name, const QString& caption, QWidget* parent)
    : QWidget(parent, Qt::Window) {
    setObjectName(name);
    setWindowTitle(caption);
    setWindowIcon(art::windowIcon());
    setAttribute(Qt::WA_DeleteOnClose);
}

void Panel::closeEvent(QCloseEvent* e) {
    if (unloaded_) {
        e->accept();
        return;
    }
    unloaded_ = true;
    onUnload();
    e->accept();
    emit unloaded();
}

void setCaption(QLabel* label, const QString& text) {
    label->setText(text);
    label->adjustSize();
}

}  // namespace worvel
