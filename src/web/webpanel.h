#pragma once
// The web resources panel Form3: an address box over an embedded browser,
// two study links, and a caption that follows the page shown.

#include <QSizeF>
#include <memory>

#include "panel.h"
#include "webrules.h"

class QComboBox;
class QPushButton;

namespace worvel {

struct AppContext;
class Browser;
class Label;
class LineControl;
class PictureButton;

// The home page is shipped inside the program, so the panel opens to
// something useful with or without a network.
inline const QString kHomePage = QStringLiteral("qrc:/worvel/web/home.html");
inline const QString kTranslatePage = QStringLiteral("http://www.hao123.com/ss/fy.htm");
inline const QString kBaiduHome = QStringLiteral("www.baidu.com");
inline const QString kGoogleHome = QStringLiteral("www.google.com");
inline const QString kHao123Home = QStringLiteral("www.hao123.com");

class WebPanel : public Panel {
    Q_OBJECT
public:
    // Takes the browser's widget into the window; loads the home page.
    WebPanel(AppContext& ctx, std::unique_ptr<Browser> browser, QWidget* parent = nullptr);
    ~WebPanel() override;

    static constexpr double kClientWidth = 13425, kClientHeight = 8055;

public slots:
    void go();             // Command1, go→
    void translate();      // Command2, 在线翻译
    void contactAuthor();  // Command6, 作者联系
    void stopLoad();       // Esc
    void reloadPage();     // F5

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void build();
    void load();
    void addAddress(const QString& address);
    void showCaption();
    void showAddress(const QString& address);
    void askAboutUnresponsivePage();
    void setOuterSize(const QSizeF& twips);
    void fitBrowser();

    AppContext& ctx_;
    std::unique_ptr<Browser> browser_;
    CaptionCycle captions_;
    QString files_;  // progress of files being saved
    bool asking_ = false;
    // The outer size taken from the English–Chinese panel; set again once
    // the window manager's frame is known.
    QSizeF wantedOuter_;
    bool outerSettled_ = false;

    Label* label1_ = nullptr;
    QComboBox* combo1_ = nullptr;
    PictureButton* command1_ = nullptr;
    QPushButton* command2_ = nullptr;
    PictureButton* command6_ = nullptr;
    LineControl* line1_ = nullptr;
};

}  // namespace worvel
