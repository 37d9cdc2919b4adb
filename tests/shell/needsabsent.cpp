// A panel plugin linked to a library the system lacks, as the web panel's
// plugin is where Qt WebEngine is not installed: loading it fails before any
// of its code runs, and the hub must say so rather than fall over.
#include <QObject>

#include "panelplugin.h"

extern "C" int worvel_absent_library_value();

namespace {

class NeedsAbsentLibrary : public QObject, public worvel::PanelPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID WorvelPanelPlugin_iid)
    Q_INTERFACES(worvel::PanelPlugin)
public:
    worvel::Panel* createPanel(const QString&, worvel::AppContext&, QString* error) override {
        *error = QString::number(worvel_absent_library_value());
        return nullptr;
    }
};

}  // namespace

#include "needsabsent.moc"
