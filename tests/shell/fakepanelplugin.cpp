// A panel plugin for the loader's and the quit's tests: gives a panel that
// saves a file as it unloads (as the music player saves its playlist), or
// fails with a reason when asked for a panel it does not have.
#include <QDir>
#include <QFile>
#include <QObject>

#include "appcontext.h"
#include "dialogs.h"
#include "panel.h"
#include "panelplugin.h"

namespace {

class SavingPanel : public worvel::Panel {
public:
    SavingPanel(const QString& name, worvel::AppContext& ctx)
        : Panel(name, QStringLiteral("fake")), ctx_(ctx) {}

    // The file the panel writes as it unloads, beside the data files.
    static QString savedFile(const worvel::AppContext& ctx) {
        return QDir(ctx.dataFolder).filePath(QStringLiteral("fake-panel.txt"));
    }

protected:
    void onUnload() override {
        if (ctx_.dataFolder.isEmpty()) {
            return;
        }
        QFile file(savedFile(ctx_));
        if (!file.open(QIODevice::WriteOnly) || file.write("saved on unload\n") < 0) {
            ctx_.dialogs->hint(this, QStringLiteral("fake panel cannot save"),
                               worvel::BoxIcon::Critical);
        }
    }

private:
    worvel::AppContext& ctx_;
};

class FakePanelPlugin : public QObject, public worvel::PanelPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID WorvelPanelPlugin_iid)
    Q_INTERFACES(worvel::PanelPlugin)
public:
    worvel::Panel* createPanel(const QString& name, worvel::AppContext& ctx,
                               QString* error) override {
        if (name != QStringLiteral("Form7")) {
            *error = QStringLiteral("no back end");
            return nullptr;
        }
        return new SavingPanel(name, ctx);
    }
};

}  // namespace

#include "fakepanelplugin.moc"
