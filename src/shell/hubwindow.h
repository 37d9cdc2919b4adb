#pragma once
// The hub: the program's main window. Its button strip opens the panels
// and places them over its picture area; its menus shrink and restore it;
// 退出 plays the farewell sequence.

#include <QMainWindow>
#include <QPointer>

#include "exitsequence.h"
#include "panelhost.h"
#include "panelset.h"

class QLabel;
class QMenu;
class QAction;
class QProgressBar;
class QTimer;

namespace worvel {

struct AppContext;
class PictureButton;
class ClickLabel;
class PictureArea;

class HubWindow : public QMainWindow, public PanelHost {
    Q_OBJECT
public:
    explicit HubWindow(AppContext& ctx, QWidget* parent = nullptr);
    ~HubWindow() override;

    PanelSet& panels() { return panels_; }
    const ExitSequence& exitSequence() const { return exit_; }

    // PanelHost
    void pressHubButton(const QString& caption) override;
    QSizeF panelOuterTwips(const QString& panelName) override;

    // The hub's home place and sizes, outer, in twips.
    static constexpr double kHomeLeft = 1000, kHomeTop = 1000;
    static constexpr double kStartWidth = 13545, kStartHeight = 9680;
    static constexpr double kRestoredHeight = 9660;
    static constexpr double kPanelDrop = 720, kMusicDrop = 680;

public slots:
    void openPanel(const QString& button);
    void clockTick();
    void shrink();
    void restore();
    void startExit();
    void progressTick();
    void messageTick();
    void scrollTick();
    // 生词本 (窗口 menu, Ctrl+B): opened over the picture area like a panel.
    void openWordBook();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void buildStrip(QWidget* client);
    void buildPictureArea(QWidget* client);
    void buildMenus();
    void load();
    void placePanel(QWidget* panel, bool music);
    PictureButton* button(const QString& name) const;

    AppContext& ctx_;
    PanelSet panels_;
    ExitSequence exit_;

    QList<PictureButton*> buttons_;
    QLabel* clock_ = nullptr;           // Label1
    QLabel* date_ = nullptr;            // Label5
    QLabel* weekday_ = nullptr;         // Label2
    ClickLabel* studio_ = nullptr;      // Label3
    QLabel* email_ = nullptr;           // Label4
    PictureArea* picture_ = nullptr;    // Picture1
    QProgressBar* progress_ = nullptr;  // ProgressBar1
    QLabel* message_ = nullptr;         // Label6
    QLabel* farewell_ = nullptr;        // Label7
    QTimer* clockTimer_ = nullptr;      // Timer1
    QTimer* progressTimer_ = nullptr;   // Timer2
    QTimer* messageTimer_ = nullptr;    // Timer3
    QTimer* scrollTimer_ = nullptr;     // Timer4
    QMenu* windowMenu_ = nullptr;       // 窗口
    QPointer<QWidget> wordBook_;        // 生词本, made when first opened
};

}  // namespace worvel
