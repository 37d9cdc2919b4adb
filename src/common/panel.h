#pragma once
// Base of every panel window. A panel is unloaded by closing it (its own
// 关闭 button, its close box, or the hub); it then announces it and is
// destroyed, so the next show loads it afresh.

#include <QWidget>

class QLabel;

namespace worvel {

class Panel : public QWidget {
    Q_OBJECT
public:
    Panel(const QString& name, const QString& caption, QWidget* parent = nullptr);

signals:
    // Emitted once, when the panel accepts its close.
    void unloaded();

protected:
    // Work to do as the panel unloads (saving a playlist, ...).
    virtual void onUnload() {}
    void closeEvent(QCloseEvent* e) override;

private:
    bool unloaded_ = false;
};

// A panel window's fixed look: caption, client size in twips, border and
// task-bar rule. Every panel is pinned: the user cannot move it.
struct PanelLook {
    QString name;
    QString caption;
    double clientWidth, clientHeight;
    bool sizable;
    bool inTaskbar;
};
void applyPanelLook(Panel* panel, const PanelLook& look);

// Sets a label's text and sizes it to the text, as the design's
// self-sizing labels do.
void setCaption(QLabel* label, const QString& text);

}  // namespace worvel
