#pragma once
// A stand-in window for a panel whose own window is not built yet: it has
// the panel's name, caption, size and border, so the hub's switching and
// placement work with it exactly as with the real panel.

#include "panel.h"

namespace worvel {

struct AppContext;

const QList<PanelLook>& panelLooks();

class PlaceholderPanel : public Panel {
    Q_OBJECT
public:
    PlaceholderPanel(const PanelLook& look, AppContext& ctx);
};

}  // namespace worvel
