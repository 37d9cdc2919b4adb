#pragma once
// The panels and the rule by which the hub switches them.
//
// Each hub button unloads a fixed set of panels, in a fixed order, then
// shows its own. So at most one content panel is visible, while the music
// player may stay loaded behind it.

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>

class QWidget;

namespace worvel {

class Panel;

struct PanelSwitch {
    QString button;   // hub button, "Command1"
    QString caption;  // its caption, "英汉查询"
    QStringList unloads;
    QString shows;  // panel window, "Form1"
};

const QList<PanelSwitch>& panelSwitchTable();
const PanelSwitch* switchForButton(const QString& button);
const PanelSwitch* switchForCaption(const QString& caption);

// Every panel, in the order the hub unloads them all.
const QStringList& allPanels();
inline const QString kMusicPanel = QStringLiteral("Form7");

class PanelSet : public QObject {
    Q_OBJECT
public:
    using Factory = std::function<Panel*()>;

    explicit PanelSet(QObject* parent = nullptr) : QObject(parent) {}

    void setFactory(const QString& name, Factory factory);

    Panel* loaded(const QString& name) const;
    // Loads the panel hidden when it is not loaded yet.
    Panel* load(const QString& name);
    // Unloading a panel that is not loaded does nothing.
    void unload(const QString& name);
    void unloadAll();
    QStringList loadedNames() const;

    // The unloads of a switch, then the load of its panel (still hidden: the
    // hub shows and places it).
    Panel* applySwitch(const PanelSwitch& sw);

private:
    QHash<QString, Factory> factories_;
    QHash<QString, QPointer<Panel>> loaded_;
};

}  // namespace worvel
