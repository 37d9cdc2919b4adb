#include "hubwindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QProgressBar>
#include <QTimer>

#include "appcontext.h"
#include "art.h"
#include "author.h"
#include "clock.h"
#include "colors.h"
#include "controls.h"
#include "fonts.h"
#include "learner.h"
#include "panel.h"
#include "picturebutton.h"
#include "pressbutton.h"
#include "twips.h"
#include "windowhints.h"
#include "wordbookpanel.h"

namespace worvel {

// The picture area below the strip: transparent, so the hub's one
// background runs on without a seam; a right press opens the 窗口 menu.
class PictureArea : public QWidget {
public:
    explicit PictureArea(QWidget* parent) : QWidget(parent) {}
    std::function<void(QPoint)> onRightPress;

protected:
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::RightButton && onRightPress) {
            onRightPress(e->globalPosition().toPoint());
        }
    }
};

namespace {

// The hub's client area: the design's background colour under the shared
// background picture, with a soft band behind the button strip.
class HubClient : public QWidget {
public:
    explicit HubClient(QWidget* parent) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent* e) override {
        QPainter p(this);
        p.fillRect(e->rect(), designColor(0x00004040));
        art::paintBackground(p, size(), e->rect());
        QLinearGradient band(0, 0, 0, twipsToPx(1080));
        band.setColorAt(0, QColor(255, 255, 255, 150));
        band.setColorAt(1, QColor(255, 255, 255, 90));
        p.fillRect(QRect(0, 0, width(), twipsToPx(1080)), band);
    }
};

struct ButtonDef {
    const char* name;
    const char* caption;
    double left, width;
    const char* picture;
};

const ButtonDef kButtons[] = {
    {"Command1", "英汉查询", 0, 1215, "enzh"},       {"Command5", "汉英查询", 1440, 1215, "zhen"},
    {"Command2", "网络资源", 2880, 1215, "web"},     {"Command3", "电子书库", 4320, 1215, "ebook"},
    {"Command4", "运行/系统", 5760, 1335, "system"}, {"Command7", "music尽听", 7320, 1215, "music"},
    {"Command6", "退出", 8760, 1095, "exit"},
};

// Near-black with a touch of the labels' blue.
const QColor kCaptionColor(16, 24, 48);

Label* infoLabel(const QString& name, double left, double top, QWidget* parent) {
    return makeLabel(parent, name, left, top, designFont(QStringLiteral("黑体"), 12, true),
                     designColor(0x00FF0000));
}

// The system's general date-and-time text: short date, then the time with
// seconds (the long time format without its zone name).
QString generalDateTime(const QLocale& loc, const QDateTime& t) {
    QString timeFormat = loc.timeFormat(QLocale::LongFormat);
    timeFormat.remove(u't');
    return loc.toString(t.date(), QLocale::ShortFormat) + u' ' +
           loc.toString(t.time(), timeFormat.trimmed());
}

}  // namespace

HubWindow::HubWindow(AppContext& ctx, QWidget* parent) : QMainWindow(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Worvel"));
    setWindowIcon(art::windowIcon());
    setBorder(this, Border::FixedDialog);
    // The hub has a task-bar entry: the one way back to it through the
    // window manager (Alt+Tab, the task bar).
    pinWindow(this);
    ctx_.host = this;

    auto* client = new HubClient(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);
    buildStrip(client);
    buildPictureArea(client);
    buildMenus();

    clockTimer_ = makeTimer(this, QStringLiteral("Timer1"), 100, &HubWindow::clockTick);
    clockTimer_->start();

    // Design client size: the strip and picture area below the menu bar.
    setFixedSize(twipsToPx(13455), twipsToPx(8985) + menuBar()->sizeHint().height());
    load();
}

HubWindow::~HubWindow() {
    if (ctx_.host == this) {
        ctx_.host = nullptr;
    }
    // Panels are windows of their own, not children: what is still loaded
    // goes with the hub (closing the hub has unloaded them already).
    for (const QString& name : panels_.loadedNames()) {
        delete panels_.loaded(name);
    }
}

void HubWindow::buildStrip(QWidget* client) {
    for (const ButtonDef& d : kButtons) {
        auto* b = new PictureButton(QString::fromUtf8(d.caption), client);
        b->setObjectName(QString::fromLatin1(d.name));
        setTwipsGeometry(b, d.left, 120, d.width, 855);
        b->setPicture(art::buttonPicture(QString::fromLatin1(d.picture)));
        b->setCursor(art::pointer());
        const bool music = QLatin1String(d.name) == QLatin1String("Command7");
        b->setFont(music ? designFont(QStringLiteral("黑体"), 10.5, true)
                         : designFont(QStringLiteral("宋体"), 9, true));
        b->setBackColor(designColor(music ? 0x80000010 : 0x80000011));
        // Both greys are light faces: a dark caption reads on them.
        setTextColor(b, kCaptionColor);
        buttons_ << b;
        const QString name = b->objectName();
        if (name == QStringLiteral("Command6")) {
            connect(b, &QAbstractButton::clicked, this, &HubWindow::startExit);
        } else {
            connect(b, &QAbstractButton::clicked, this, [this, name] { openPanel(name); });
        }
    }

    new LineControl(QStringLiteral("Line1"), 0, 1080, 13440, 1080, 3,
                    palette().color(QPalette::WindowText), client);
    new LineControl(QStringLiteral("Line2"), 9840, 0, 9840, 1200, 3, designColor(0x00808080),
                    client);

    clock_ = infoLabel(QStringLiteral("Label1"), 10080, 0, client);
    date_ = infoLabel(QStringLiteral("Label5"), 10080, 360, client);
    weekday_ = infoLabel(QStringLiteral("Label2"), 11880, 360, client);
    weekday_->setFont(designFont(QStringLiteral("黑体"), 10.5, true));

    // Its underline needs the pixel row the e-mail line's capitals start
    // on (the two lines are 240 twips apart, less than an underlined line
    // of this face): the label sits two pixels higher, clear of the date
    // above and leaving a row free below the underline.
    constexpr double kStudioTop = 600 - 2 * kTwipsPerPixel;
    studio_ = makeLabel<ClickLabel>(client, QStringLiteral("Label3"), 10080, kStudioTop,
                                    designFont(QStringLiteral("黑体"), 12, true, true),
                                    designColor(0x00FF0000));
    studio_->setCursor(art::linkPointer());
    setCaption(studio_, QStringLiteral("制作:Zanq工作室"));
    connect(studio_, &ClickLabel::clicked, this, [this] {
        PictureButton* web = button(QStringLiteral("Command2"));
        if (web && web->isEnabled()) {
            pressButton(web);
        }
    });

    auto* email = infoLabel(QStringLiteral("Label4"), 10080, 840, client);
    // Its descenders reach down to Line1: a light rim keeps them apart
    // from the black line.
    email->setOutlined(true);
    email_ = email;
    setCaption(email_, QStringLiteral("E-mail:") + kAuthorEmail);
}

void HubWindow::buildPictureArea(QWidget* client) {
    picture_ = new PictureArea(client);
    picture_->setObjectName(QStringLiteral("Picture1"));
    setTwipsGeometry(picture_, 0, 1080, 13455, 7935);
    picture_->setCursor(art::pointer());
    picture_->onRightPress = [this](QPoint global) { windowMenu_->popup(global); };

    progress_ = new QProgressBar(picture_);
    progress_->setObjectName(QStringLiteral("ProgressBar1"));
    setTwipsGeometry(progress_, 0, 840, 12855, 375);
    progress_->setRange(0, 100);
    progress_->setValue(0);
    progress_->setTextVisible(false);
    progress_->hide();

    message_ = makeLabel(picture_, QStringLiteral("Label6"), 0, 360,
                         designFont(QStringLiteral("黑体"), 15.75, true), designColor(0x00FF0000));
    setCaption(message_, ExitSequence::startMessage());
    message_->hide();

    farewell_ = makeLabel(picture_, QStringLiteral("Label7"), 3600, 6120,
                          designFont(QStringLiteral("黑体"), 21.75, true), designColor(0x00FF0000));

    progressTimer_ = makeTimer(this, QStringLiteral("Timer2"), 100, &HubWindow::progressTick);
    messageTimer_ = makeTimer(this, QStringLiteral("Timer3"), 1, &HubWindow::messageTick);
    scrollTimer_ = makeTimer(this, QStringLiteral("Timer4"), 1, &HubWindow::scrollTick);
    scrollTimer_->setTimerType(Qt::PreciseTimer);
}

void HubWindow::buildMenus() {
    windowMenu_ = menuBar()->addMenu(QStringLiteral("窗口(&w)"));
    windowMenu_->setObjectName(QStringLiteral("窗口"));
    QAction* shrinkAction = windowMenu_->addAction(QStringLiteral("最小化"));
    shrinkAction->setObjectName(QStringLiteral("最小化"));
    shrinkAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+M")));
    connect(shrinkAction, &QAction::triggered, this, &HubWindow::shrink);
    QAction* restoreAction = windowMenu_->addAction(QStringLiteral("还原"));
    restoreAction->setObjectName(QStringLiteral("还原"));
    restoreAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+H")));
    connect(restoreAction, &QAction::triggered, this, &HubWindow::restore);
    // 生词本 with the count due today, counted when the menu opens (the store
    // is opened on first use, never at start).
    QAction* bookAction = windowMenu_->addAction(kWordBookTitle);
    bookAction->setObjectName(QStringLiteral("生词本"));
    bookAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+B")));
    connect(bookAction, &QAction::triggered, this, &HubWindow::openWordBook);
    connect(windowMenu_, &QMenu::aboutToShow, this, [this, bookAction] {
        const std::optional<int> due =
            ctx_.learner && ctx_.learner->available() ? ctx_.learner->dueToday(this) : std::nullopt;
        bookAction->setText(due ? QStringLiteral("生词本（今天 %1 个）").arg(*due) : kWordBookTitle);
    });
    // The release of the right press that pops the menu up must not choose.
    chooseWithLeftButtonOnly(windowMenu_);

    QMenu* contact = menuBar()->addMenu(QStringLiteral("联系(l)"));
    contact->setObjectName(QStringLiteral("联系"));
    contact->addAction(QStringLiteral("QQ:518206473"))->setObjectName(QStringLiteral("qq"));
    QAction* studio = contact->addAction(QStringLiteral("Zanq工作室"));
    studio->setObjectName(QStringLiteral("Zanq工作室"));
    // A disabled 网络资源 (during the farewell) simply ignores the press.
    connect(studio, &QAction::triggered, this,
            [this] { pressButton(button(QStringLiteral("Command2"))); });
}

void HubWindow::load() {
    moveTwips(this, kHomeLeft, kHomeTop);

    const QLocale loc = QLocale::system();
    const QDate today = ctx_.clock->now().date();
    setCaption(weekday_, loc.dayName(today.dayOfWeek(), QLocale::LongFormat));
    moveTwips(weekday_, twipsLeft(weekday_), twipsTop(weekday_) - 24);
    setCaption(date_, loc.toString(today, QLocale::ShortFormat));
    moveTwips(date_, twipsLeft(date_) - 20, twipsTop(date_));
    moveTwips(weekday_, twipsLeft(weekday_) - 20, twipsTop(weekday_));
    moveTwips(weekday_, twipsLeft(weekday_), twipsTop(weekday_) - 20);
    moveTwips(date_, twipsLeft(date_), twipsTop(weekday_));
}

void HubWindow::clockTick() {
    setCaption(clock_, generalDateTime(QLocale::system(), ctx_.clock->now()));
}

PictureButton* HubWindow::button(const QString& name) const {
    for (PictureButton* b : buttons_) {
        if (b->objectName() == name) {
            return b;
        }
    }
    return nullptr;
}

void HubWindow::openPanel(const QString& buttonName) {
    const PanelSwitch* sw = switchForButton(buttonName);
    if (!sw) {
        return;
    }
    Panel* panel = panels_.applySwitch(*sw);
    if (!panel) {
        return;
    }
    keepAbove(panel, this);
    // Placed before it is shown: the window manager maps it at its place,
    // and nothing moves once it is up.
    placePanel(panel, sw->shows == kMusicPanel);
    panel->show();
    panel->raise();
    panel->activateWindow();
}

void HubWindow::openWordBook() {
    if (!ctx_.learner) {
        return;
    }
    if (!wordBook_) {
        if (!ctx_.learner->store(this)) {
            return;  // the store's box has said why
        }
        wordBook_ = new WordBookPanel(ctx_, this);
        keepAbove(wordBook_, this);
        placePanel(wordBook_, false);
    }
    wordBook_->show();
    wordBook_->raise();
    wordBook_->activateWindow();
}

void HubWindow::placePanel(QWidget* panel, bool music) {
    const OuterTwips hub = outerTwips(this);
    moveTwips(panel, hub.left, hub.top + twipsTop(picture_) + (music ? kMusicDrop : kPanelDrop));
}

void HubWindow::pressHubButton(const QString& caption) {
    if (const PanelSwitch* sw = switchForCaption(caption)) {
        pressButton(button(sw->button));
    }
}

QSizeF HubWindow::panelOuterTwips(const QString& panelName) {
    Panel* p = panels_.load(panelName);
    if (!p) {
        return {};
    }
    const OuterTwips g = outerTwips(p);
    return QSizeF(g.width, g.height);
}

void HubWindow::shrink() {
    panels_.unloadAll();
    if (wordBook_) {
        wordBook_->close();
    }
    setOuterTwips(this, {0, 0, 3000, 700});
}

void HubWindow::restore() {
    setOuterTwips(this, {kHomeLeft, kHomeTop, kStartWidth, kRestoredHeight});
    // A panel opened while the hub sat in the corner (网络资源 through the
    // 联系 menu) comes along: panels stay above the hub, and left at the
    // corner it would cover the hub's buttons.
    for (const QString& name : panels_.loadedNames()) {
        Panel* panel = panels_.loaded(name);
        if (panel->isVisible()) {
            placePanel(panel, name == kMusicPanel);
        }
    }
}

void HubWindow::startExit() {
    exit_.start(outerTwips(this).height);
    moveTwips(farewell_, twipsLeft(farewell_), exit_.farewellTop());
    for (const char* name :
         {"Command1", "Command2", "Command3", "Command4", "Command5", "Command7"}) {
        button(QString::fromLatin1(name))->setEnabled(false);
    }
    const OuterTwips g = outerTwips(this);
    setBorder(this, Border::Frameless);
    setOuterTwips(this, g);
    message_->show();
    progress_->show();
    panels_.unloadAll();
    if (wordBook_) {
        wordBook_->close();
    }
    progressTimer_->start();
    messageTimer_->start();
    scrollTimer_->start();
    // The label keeps the design's CR-separated text; Qt breaks lines on LF.
    QString shown = ExitSequence::farewellText(kAuthorHomeHost);
    farewell_->setProperty("farewellText", shown);
    setCaption(farewell_, shown.replace(u'\r', u'\n'));
}

void HubWindow::progressTick() {
    if (exit_.progressTick()) {
        progressTimer_->stop();
        close();
        return;
    }
    progress_->setValue(qMin(100, static_cast<int>(exit_.value())));
}

void HubWindow::messageTick() {
    setCaption(message_, ExitSequence::messageFor(exit_.value()));
}

void HubWindow::scrollTick() {
    const bool more = exit_.scrollTick();
    moveTwips(farewell_, twipsLeft(farewell_), exit_.farewellTop());
    if (!more) {
        scrollTimer_->stop();
    }
}

void HubWindow::closeEvent(QCloseEvent* e) {
    panels_.unloadAll();
    delete wordBook_;
    progressTimer_->stop();
    messageTimer_->stop();
    scrollTimer_->stop();
    clockTimer_->stop();
    e->accept();
}

}  // namespace worvel
