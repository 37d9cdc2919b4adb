// A panel plugin for the loader's tests: gives a bare panel, or fails with a
// reason when asked for a panel it does not have.
#include <QObject>

#include "panel.h"
#include "panelplugin.h"

namespace {

class FakePanelPlugin : public QObject, public worvel::PanelPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID WorvelPanelPlugin_iid)
    Q_INTERFACES(worvel::PanelPlugin)
public:
    worvel::Panel* createPanel(const QString& name, worvel::AppContext&,
                               QString* error) override {
        if (name != QStringLiteral("Form7")) {
            *error = QStringLiteral("no back end");
            return nullptr;
        }
        return new worvel::Panel(name, QStringLiteral("fake"));
    }
};

}  // namespace

#include "fakepanelplugin.moc"
