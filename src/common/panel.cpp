#include "panel.h"

#include <QCloseEvent>
#include <QLabel>

#include "art.h"
#include "twips.h"
#include "windowhints.h"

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

void applyPanelLook(Panel* panel, const PanelLook& look) {
    // A panel is a secondary window: the hub makes it its own when it shows
    // it (keepAbove), so the window manager keeps it above the hub.
    setBorder(panel, look.sizable ? Border::Sizable : Border::FixedDialog, Qt::Dialog);
    setClientTwips(panel, look.clientWidth, look.clientHeight);
    if (look.sizable) {
        // A sizable panel keeps its controls in place; the window may grow.
        panel->setMinimumSize(0, 0);
        panel->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        panel->resize(twipsToPx(look.clientWidth), twipsToPx(look.clientHeight));
    }
    if (!look.inTaskbar) {
        hideFromTaskbar(panel);
    }
    pinWindow(panel);
}

void setCaption(QLabel* label, const QString& text) {
    label->setText(text);
    label->adjustSize();
}

}  // namespace worvel
