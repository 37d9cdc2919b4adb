#pragma once
// Panels that need a heavy Qt module (WebEngine, Multimedia) live in plugins
// that the hub loads the first time their button is pressed, so the hub never
// pays for them until they are used. A plugin receives everything shared from
// the hub through AppContext and never makes its own.

#include <QString>
#include <QtPlugin>

namespace worvel {

class Panel;
struct AppContext;

class PanelPlugin {
public:
    virtual ~PanelPlugin() = default;

    // A new panel window named `name` ("Form7"), not yet shown; nullptr when
    // its back end cannot start, with the reason in `error`.
    virtual Panel* createPanel(const QString& name, AppContext& ctx, QString* error) = 0;
};

}  // namespace worvel

#define WorvelPanelPlugin_iid "org.worvel.PanelPlugin/1"
Q_DECLARE_INTERFACE(worvel::PanelPlugin, WorvelPanelPlugin_iid)
