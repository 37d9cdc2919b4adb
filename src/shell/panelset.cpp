/*
 * Maps each hub button to the panel it shows and the panels it closes first, and keeps the open
 * panels by name. applySwitch closes a switch's unloads, then calls load. load returns the open
 * panel, or builds one with the factory set for that name. A panel's unloaded signal takes it out
 * of the map. unloadAll and loadedNames walk allPanels, so they only see those six names.
 */
#include "panelset.h"

#include "panel.h"

namespace worvel {

const QList<PanelSwitch>& panelSwitchTable() {
    static const QList<PanelSwitch> table = {
        {"Command1", "英汉查询", {"Form3", "Form4", "Form5", "Form6"}, "Form1"},
        {"Command5", "汉英查询", {"Form1", "Form3", "Form4", "Form5"}, "Form6"},
        {"Command2", "网络资源", {"Form1", "Form4", "Form5", "Form6"}, "Form3"},
        {"Command3", "电子书库", {"Form1", "Form3", "Form5", "Form6"}, "Form4"},
        {"Command4", "运行/系统", {"Form1", "Form3", "Form4", "Form6"}, "Form5"},
        {"Command7", "music尽听", {"Form1", "Form3", "Form4", "Form5", "Form6"}, "Form7"},
    };
    return table;
}

const PanelSwitch* switchForButton(const QString& button) {
    for (const auto& sw : panelSwitchTable()) {
        if (sw.button == button) {
            return &sw;
        }
    }
    return nullptr;
}

const PanelSwitch* switchForCaption(const QString& caption) {
    // A second caption reaches the Chinese–English panel.
    const QString c =
        caption == QStringLiteral("立即转换到汉英查询") ? QStringLiteral("汉英查询") : caption;
    for (const auto& sw : panelSwitchTable()) {
        if (sw.caption == c) {
            return &sw;
        }
    }
    return nullptr;
}

const QStringList& allPanels() {
    static const QStringList all = {"Form1", "Form3", "Form4", "Form5", "Form6", "Form7"};
    return all;
}

void PanelSet::setFactory(const QString& name, Factory factory) {
    factories_.insert(name, std::move(factory));
}

Panel* PanelSet::loaded(const QString& name) const {
    return loaded_.value(name).data();
}

Panel* PanelSet::load(const QString& name) {
    // A loaded panel is returned as it is, so pressing the same button twice opens no second
    // window.
    if (Panel* p = loaded(name)) {
        return p;
    }
    const auto f = factories_.constFind(name);
    if (f == factories_.constEnd()) {
        return nullptr;
    }
    Panel* p = (*f)();
    if (!p) {
        return nullptr;
    }
    loaded_.insert(name, p);
    // However the panel goes (its own 关闭, its close box, the hub), it is no
    // longer loaded from that moment on.
    connect(p, &Panel::unloaded, this, [this, name, guard = QPointer<Panel>(p)] {
        // This check keeps a late signal from an older panel from removing a newer panel loaded
        // under the same name.
        if (loaded_.value(name) == guard) {
            loaded_.remove(name);
        }
    });
    return p;
}

void PanelSet::unload(const QString& name) {
    if (Panel* p = loaded(name)) {
        // A name that is not loaded is skipped.
        p->close();
    }
}

void PanelSet::unloadAll() {
    for (const QString& name : allPanels()) {
        unload(name);
    }
}

QStringList PanelSet::loadedNames() const {
    QStringList names;
    for (const QString& name : allPanels()) {
        if (loaded(name)) {
            names << name;
        }
    }
    return names;
}

Panel* PanelSet::applySwitch(const PanelSwitch& sw) {
    // For example, the Command7 switch closes Form1 and Form3 through Form6, then loads Form7.
    for (const QString& name : sw.unloads) {
        unload(name);
    }
    return load(sw.shows);
}

}  // namespace worvel
