#include "webpanel.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <cmath>

#include "appcontext.h"
#include "art.h"
#include "browser.h"
#include "colors.h"
#include "controls.h"
#include "dialogs.h"
#include "fonts.h"
#include "panelhost.h"
#include "picturebutton.h"
#include "pressbutton.h"
#include "twips.h"

namespace worvel {

namespace {

const QString kEnglishChinesePanel = QStringLiteral("Form1");
const QString kStopText = QStringLiteral("停止载入");
const QString kReloadText = QStringLiteral("重新载入");
const QString kUnresponsiveText = QStringLiteral(
    "这个网页没有响应，您要打开的地址一直等不到它。\n\n"
    "要结束这个网页，重新打开吗？（选“否”继续等待）");

QFont hei(double pt) {
    return designFont(QStringLiteral("黑体"), pt, true);
}

double luminance(const QColor& c) {
    return 0.2126 * c.redF() + 0.7152 * c.greenF() + 0.0722 * c.blueF();
}

// A graphical button with its caption alone (no picture).
PictureButton* captionButton(QWidget* parent, const QString& name, const QString& caption,
                             double left, double top, double width, double height) {
    auto* b = new PictureButton(caption, parent);
    b->setObjectName(name);
    setTwipsGeometry(b, left, top, width, height);
    b->setFont(hei(9));
    const QColor back = designColor(0x80000000);
    b->setBackColor(back);
    setTextColor(b, luminance(back) < 0.3 ? QColor(Qt::white) : QColor(Qt::black));
    b->setIconSize(QSize(0, 0));
    return b;
}

}  // namespace

WebPanel::WebPanel(AppContext& ctx, std::unique_ptr<Browser> browser, QWidget* parent)
    : Panel(QStringLiteral("Form3"), kWebCaption, parent), ctx_(ctx), browser_(std::move(browser)) {
    applyPanelLook(this, {objectName(), kWebCaption, kClientWidth, kClientHeight, true, true});
    build();
    load();
}

// The browser goes first: its pages may still talk to the panel's slots.
WebPanel::~WebPanel() {
    if (browser_) {
        browser_->disconnect(this);
        browser_.reset();
    }
}

void WebPanel::build() {
    label1_ =
        makeLabel(this, QStringLiteral("Label1"), 0, 120, hei(14.25), designColor(0x00FF0000));
    setCaption(label1_, QStringLiteral("打开 http://"));

    combo1_ = new QComboBox(this);
    combo1_->setObjectName(QStringLiteral("Combo1"));
    combo1_->setEditable(true);
    // Only the buttons add addresses: Enter in the box must not add one too.
    combo1_->setInsertPolicy(QComboBox::NoInsert);
    combo1_->setCompleter(nullptr);
    setTwipsGeometry(combo1_, 2040, 120, 8175, 300);
    combo1_->setEditText(kHomePage);
    // Keys reach the box itself (its text field passes the focus on to it).
    combo1_->installEventFilter(this);

    command1_ = captionButton(this, QStringLiteral("Command1"), QStringLiteral("go→"), 10200, 120,
                              855, 375);
    connect(command1_, &QAbstractButton::clicked, this, &WebPanel::go);
    command2_ = new QPushButton(QStringLiteral("在线翻译"), this);
    command2_->setObjectName(QStringLiteral("Command2"));
    setTwipsGeometry(command2_, 11160, 120, 1095, 375);
    connect(command2_, &QAbstractButton::clicked, this, &WebPanel::translate);
    command6_ = captionButton(this, QStringLiteral("Command6"), QStringLiteral("作者联系"), 12360,
                              120, 975, 375);
    connect(command6_, &QAbstractButton::clicked, this, &WebPanel::contactAuthor);

    line1_ = new LineControl(QStringLiteral("Line1"), 0, 480, 13440, 480, 3,
                             designColor(0x00808080), this);

    QWidget* view = browser_->widget();
    view->setParent(this);
    view->setObjectName(QStringLiteral("WebBrowser1"));
    fitBrowser();

    connect(browser_.get(), &Browser::titleChanged, this, [this](const QString& title) {
        captions_.titleChanged(title);
        showCaption();
    });
    connect(browser_.get(), &Browser::downloadBegin, this, [this] {
        captions_.downloadBegin();
        showCaption();
    });
    connect(browser_.get(), &Browser::downloadComplete, this, [this] {
        captions_.downloadComplete();
        showCaption();
    });
    connect(browser_.get(), &Browser::fileDownloadProgress, this, [this](const QString& files) {
        files_ = files;
        showCaption();
    });
    // The box shows where the page really is, whoever took it there.
    connect(browser_.get(), &Browser::addressChanged, this, &WebPanel::showAddress);
    connect(browser_.get(), &Browser::pageUnresponsive, this, &WebPanel::askAboutUnresponsivePage);

    // The way out of a page that will not finish: they work wherever the
    // focus is in the window, the page included, and need nothing of it.
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc->setContext(Qt::WindowShortcut);
    connect(esc, &QShortcut::activated, this, &WebPanel::stopLoad);
    auto* f5 = new QShortcut(QKeySequence(Qt::Key_F5), this);
    f5->setContext(Qt::WindowShortcut);
    connect(f5, &QShortcut::activated, this, &WebPanel::reloadPage);
}

void WebPanel::load() {
    if (ctx_.host) {
        // Reading the English–Chinese panel's size loads it, hidden, when it
        // is not loaded yet; it then stays loaded until the hub unloads it.
        const QSizeF outer = ctx_.host->panelOuterTwips(kEnglishChinesePanel);
        if (!outer.isEmpty()) {
            setOuterSize(outer);
        }
    }
    browser_->navigate(combo1_->currentText());
    for (const QString& home : {kBaiduHome, kGoogleHome, kHao123Home}) {
        addAddress(home);
    }
}

void WebPanel::go() {
    const QString address = combo1_->currentText();
    browser_->navigate(address);
    addAddress(address);
}

void WebPanel::translate() {
    browser_->navigate(kTranslatePage);
    addAddress(kTranslatePage);
}

void WebPanel::contactAuthor() {
    browser_->navigate(kHomePage);
    combo1_->setEditText(kHomePage);
}

void WebPanel::stopLoad() {
    browser_->stop();
    // As browsers do: the box goes back to the page that stays.
    combo1_->setEditText(browser_->address());
}

void WebPanel::reloadPage() {
    browser_->reload();
}

void WebPanel::showAddress(const QString& address) {
    // Text the user is typing stays; go→ and Enter take it.
    if (combo1_->lineEdit()->isModified()) {
        return;
    }
    combo1_->setEditText(address);
}

void WebPanel::askAboutUnresponsivePage() {
    if (asking_ || !ctx_.dialogs) {
        return;
    }
    asking_ = true;
    const BoxAnswer answer = ctx_.dialogs->message(
        this, {kWebCaption, kUnresponsiveText, BoxIcon::Question, BoxButtons::YesNo, false});
    asking_ = false;
    if (answer == BoxAnswer::Yes) {
        browser_->endUnresponsivePage();
    }
}

void WebPanel::contextMenuEvent(QContextMenuEvent* e) {
    // The strip above the page, outside the page's own reach.
    QMenu menu(this);
    QAction* stop = menu.addAction(kStopText + QStringLiteral("\tEsc"));
    QAction* reload = menu.addAction(kReloadText + QStringLiteral("\tF5"));
    QAction* chosen = menu.exec(e->globalPos());
    if (chosen == stop) {
        stopLoad();
    } else if (chosen == reload) {
        reloadPage();
    }
}

void WebPanel::addAddress(const QString& address) {
    const QString text = combo1_->currentText();
    combo1_->addItem(address);
    // Qt selects the first item put into an empty list; this box does not,
    // and its text stays what it was.
    combo1_->setCurrentIndex(-1);
    combo1_->setEditText(text);
}

void WebPanel::showCaption() {
    // "[*]" in a window title is Qt's placeholder for the modified mark; a
    // page title may hold it literally.
    QString title = captionWithFiles(captions_.caption(), files_);
    title.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    setWindowTitle(title);
}

bool WebPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == combo1_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            pressButton(command1_);
        }
    }
    // The key goes on to the box unchanged.
    return Panel::eventFilter(watched, event);
}

void WebPanel::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    p.fillRect(e->rect(), designColor(0x00FFFFFF));
    art::paintBackground(p, size(), e->rect());
}

void WebPanel::setOuterSize(const QSizeF& twips) {
    wantedOuter_ = twips;
    const QMargins m = frameMargins(this);
    resize(std::max(1, twipsToPx(twips.width()) - m.left() - m.right()),
           std::max(1, twipsToPx(twips.height()) - m.top() - m.bottom()));
    outerSettled_ = !m.isNull();
}

void WebPanel::fitBrowser() {
    const QRect outer = frameGeometry();
    const QMargins m = frameMargins(this);
    const QSizeF s = browserSizeTwips(QSizeF(pxToTwips(outer.width()), pxToTwips(outer.height())),
                                      QMarginsF(pxToTwips(m.left()), pxToTwips(m.top()),
                                                pxToTwips(m.right()), pxToTwips(m.bottom())));
    setTwipsGeometry(browser_->widget(), 0, 600, s.width(), s.height());
}

void WebPanel::resizeEvent(QResizeEvent* e) {
    Panel::resizeEvent(e);
    fitBrowser();
}

void WebPanel::moveEvent(QMoveEvent* e) {
    Panel::moveEvent(e);
    // The frame is known only once the window manager has framed the window:
    // the outer size taken at load is set once more with it.
    if (!outerSettled_ && wantedOuter_.isValid() && !frameMargins(this).isNull() &&
        !isMaximized() && !isMinimized()) {
        setOuterSize(wantedOuter_);
    }
}

void WebPanel::showEvent(QShowEvent* e) {
    Panel::showEvent(e);
    fitBrowser();
}

}  // namespace worvel
