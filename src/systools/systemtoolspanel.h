#pragma once
// The system tools panel (Form5): the logged-on user and the boot mode, the
// CD tray, a run box with a list of common commands, the screen resolution,
// the clock, file deletion, and a row of buttons that switch panels through
// the hub. Every system request goes through SystemServices.

#include "panel.h"
#include "systoolsrules.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace worvel {

struct AppContext;
class PictureButton;

class SystemToolsPanel : public Panel {
    Q_OBJECT
public:
    SystemToolsPanel(AppContext& ctx, SystemServices& services, QWidget* parent = nullptr);

    static constexpr double kClientWidth = 13425, kClientHeight = 7425;

    // Boot mode texts by the mode's number.
    static QString bootModeText(int mode);

public slots:
    void openCdDoor();          // Command1
    void closeCdDoor();         // Command2
    void runBox();              // Command3
    void browseAndRun();        // Command4
    void chooseFileToDelete();  // a click into Text4
    void deleteNamed();         // Command9
    void applyResolution();     // Command5
    void undoResolution();      // Command10
    void resetTime();           // Command7
    void resetDate();           // Command8

    const ResolutionChanger& resolution() const { return resolution_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void load();
    void buildNavigation();

    AppContext& ctx_;
    SystemServices& services_;
    ResolutionChanger resolution_;

    QLabel* label2_ = nullptr;  // user name
    QLabel* label4_ = nullptr;  // boot mode
    QLineEdit* text1_ = nullptr;
    QLineEdit* text2_ = nullptr;
    QLineEdit* text3_ = nullptr;
    QLineEdit* text4_ = nullptr;
    QComboBox* combo1_ = nullptr;
    QComboBox* combo2_ = nullptr;
    QComboBox* combo3_ = nullptr;
    PictureButton* command3_ = nullptr;
};

}  // namespace worvel
