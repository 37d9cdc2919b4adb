/*
 * Builds the run/system panel and wires each button and box to the SystemServices it was given, so
 * the panel never touches the operating system itself. The constructor lays out the controls
 * through the small factory helpers in the anonymous namespace, and load then fills the labels and
 * lists from the services and the commands data file. Runs go through startCommandLine or a direct
 * startDetached. Resolution changes go through the resolution_ member, which keeps its state from
 * apply to undo. Time, date and deletion hand the box text, with the context's dialogs, to free
 * functions.
 */
#include "systemtoolspanel.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "appcontext.h"
#include "art.h"
#include "colors.h"
#include "controls.h"
#include "dialogs.h"
#include "filedeletion.h"
#include "fonts.h"
#include "panelhost.h"
#include "picturebutton.h"
#include "pressbutton.h"
#include "textlinefile.h"
#include "twips.h"
#include "userfolders.h"

namespace worvel {

namespace {

// Shown by runBox only when startCommandLine answers CannotParse; the run box keeps its text so
// the user can correct it.
const QString kCannotParse =
    QStringLiteral("无法运行这一行：引号没有配对，或行尾多了“\\”。\n请改正后再按 enter。");

// The colour of every caption made by caption() below.
const QColor kBlue = designColor(0x00FF0000);
// The design's red, darkened just enough to read on the background picture.
const QColor kRed = legibleOn(designColor(0x000000FF), art::backgroundTone());
// System colours follow the running palette, so they are looked up late.
QColor inactiveBorder() {
    return designColor(0x8000000B);
}
QColor windowFrame() {
    return designColor(0x80000006);
}
QColor buttonShadow() {
    return designColor(0x80000010);
}

// Every caption and both result labels use this face: 14.25 pt unless a size is given, and 12 pt
// only for Label7.
QFont hei(double pt) {
    return designFont(QStringLiteral("黑体"), pt, true);
}

// Left, top, width and height, in the order setTwipsGeometry takes them; the constructor writes
// them as brace lists.
struct Place {
    double left, top, width, height;
};

// The constructor never keeps the returned label, so a caption's text is fixed once it is built.
QLabel* caption(QWidget* parent, const char* name, double left, double top, const QString& text,
                const QFont& font = hei(14.25)) {
    Label* l = makeLabel(parent, QString::fromLatin1(name), left, top, font, kBlue);
    setCaption(l, text);
    return l;
}

// The boxes take typing: they are drawn on the system's field colour, as
// every editable box is, for the panel's grey would make them look disabled.
void editableLook(QWidget* box) {
    QPalette p = box->palette();
    // Only Base is replaced, taken from the application palette; the box keeps every other role it
    // inherits from the panel.
    p.setColor(QPalette::Base, QApplication::palette().color(QPalette::Base));
    box->setPalette(p);
    setTextColor(box, windowFrame());
}

QLineEdit* textBox(QWidget* parent, const char* name, const Place& at) {
    auto* t = new QLineEdit(parent);
    t->setObjectName(QString::fromLatin1(name));
    setTwipsGeometry(t, at.left, at.top, at.width, at.height);
    editableLook(t);
    return t;
}

QComboBox* comboBox(QWidget* parent, const char* name, const Place& at) {
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setEditable(true);
    // Typing and Enter never add items: only the program fills the lists.
    c->setInsertPolicy(QComboBox::NoInsert);
    // Without a completer, typed text is not filled in from the list's items.
    c->setCompleter(nullptr);
    editableLook(c);
    setTwipsGeometry(c, at.left, at.top, at.width, at.height);
    return c;
}

PictureButton* button(QWidget* parent, const char* name, const QString& text, const Place& at,
                      const QIcon& picture = {}) {
    auto* b = new PictureButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    setTwipsGeometry(b, at.left, at.top, at.width, at.height);
    // Buttons take the application font rather than the panel's.
    b->setFont(QApplication::font());
    b->setBackColor(buttonShadow());
    // Dark captions on light faces, light ones on dark faces.
    setTextColor(b, buttonShadow().lightness() < 128 ? QColor(Qt::white) : QColor(Qt::black));
    if (picture.isNull()) {
        b->setIconSize(QSize(0, 0));
    } else {
        b->setPicture(picture);
        // The picture takes what the caption leaves of the button's height.
        const int room = b->height() - QFontMetrics(b->font()).height() - 6;
        const int side = qBound(12, room, 28);
        b->setIconSize(QSize(side, side));
    }
    return b;
}

QIcon ownPicture(const char* name) {
    // The panel's own pictures come from the :/systools resources; the navigation pictures come
    // from art::buttonPicture instead.
    return QIcon(QStringLiteral(":/systools/btn-%1.svg").arg(QString::fromLatin1(name)));
}

// Fills a list from code: its items, then the selected one in its text field.
void fillList(QComboBox* list, const QStringList& items, int selected) {
    // clear comes first, so each call replaces the whole list rather than adding to it.
    list->clear();
    list->addItems(items);
    list->setCurrentIndex(selected);
    // A negative selection leaves no item chosen and an empty field.
    if (selected < 0) {
        list->clearEditText();
    } else if (list->lineEdit()) {
        // With the cursor at 0, the field shows the start of an item that is longer than the box
        // is wide.
        list->lineEdit()->setCursorPosition(0);
    }
}

// A size in a size list's field: its entry when the list has one.
void showSize(QComboBox* list, int pixels) {
    // Example: a width of 1280 is not among 640/800/1024, so index is -1, no item is selected and
    // 1280 is written into the field; 800 would select item 1.
    const QString text = QString::number(pixels);
    const int index = list->findText(text);
    list->setCurrentIndex(index);
    if (index < 0) {
        list->setEditText(text);
    }
    // lineEdit() is used without a check; every list made by comboBox() is editable, so it has
    // one.
    list->lineEdit()->setCursorPosition(0);
}

struct NavButton {
    const char* name;
    double left, width;
    const char* caption;
    const char* picture;
};

// Each entry becomes a bottom-row button at its left and width, and its caption is also the text
// passed to the host's pressHubButton.
const NavButton kNavigation[] = {
    {"Command11", 1800, 1095, "英汉查询", "enzh"},
    {"Command12", 3240, 1095, "汉英查询", "zhen"},
    {"Command15", 4680, 1095, "网络资源", "web"},
    {"Command13", 6120, 1095, "电子书库", "ebook"},
    {"Command16", 7560, 1095, "music尽听", "music"},
    {"Command14", 9000, 975, "运行/系统", "system"},
};

}  // namespace

// resolution_ is built from the same services and the context's dialogs; ctx.dialogs is
// dereferenced here and in the handlers, so the context must carry one.
SystemToolsPanel::SystemToolsPanel(AppContext& ctx, SystemServices& services, QWidget* parent)
    : Panel(QStringLiteral("Form5"), QStringLiteral("运行/系统"), parent),
      ctx_(ctx),
      services_(services),
      resolution_(services, *ctx.dialogs, this) {
    applyPanelLook(this, {objectName(), windowTitle(), kClientWidth, kClientHeight, false, false});
    setAutoFillBackground(true);
    setBackColor(this, inactiveBorder());

    caption(this, "Label1", 240, 240, QStringLiteral("当前用户："));
    // label2_ and label4_ start without text; load fills them from the services.
    label2_ = makeLabel(this, QStringLiteral("Label2"), 1680, 240, hei(14.25), kRed);
    caption(this, "Label3", 240, 720, QStringLiteral("windows的当前登录方式："));
    label4_ = makeLabel(this, QStringLiteral("Label4"), 3720, 720, hei(14.25), kRed);

    caption(this, "Label5", 240, 1440, QStringLiteral("光驱控制:"));
    auto* command1 = button(this, "Command1", QStringLiteral("open 打开"), {1920, 1200, 1095, 615},
                            ownPicture("cdopen"));
    connect(command1, &QAbstractButton::clicked, this, &SystemToolsPanel::openCdDoor);
    auto* command2 = button(this, "Command2", QStringLiteral("close 关闭"), {3360, 1200, 1095, 615},
                            ownPicture("cdclose"));
    connect(command2, &QAbstractButton::clicked, this, &SystemToolsPanel::closeCdDoor);

    caption(this, "Label6", 240, 2040, QStringLiteral("运行:"));
    text1_ = textBox(this, "Text1", {1080, 2040, 3015, 375});
    // The lambda reads command3_ only when Enter is pressed, by which time the next line has set
    // it; Enter then takes the same runBox path as a click.
    connect(text1_, &QLineEdit::returnPressed, this, [this] { pressButton(command3_); });
    command3_ = button(this, "Command3", QStringLiteral("enter"), {4200, 2040, 855, 375});
    connect(command3_, &QAbstractButton::clicked, this, &SystemToolsPanel::runBox);
    auto* command4 = button(this, "Command4", QStringLiteral("浏览"), {5280, 2040, 975, 375});
    connect(command4, &QAbstractButton::clicked, this, &SystemToolsPanel::browseAndRun);

    caption(this, "Label7", 240, 2640, QStringLiteral("常用命令集："), hei(12));
    // Filled in load from the commands file; this file never reads it after that.
    combo1_ = comboBox(this, "Combo1", {1680, 2640, 6735, 300});

    caption(this, "Label8", 240, 3480, QStringLiteral("改变屏幕分辨率："));
    // Width and height lists; applyResolution passes their current text, typed or chosen, to
    // resolution_.
    combo2_ = comboBox(this, "Combo2", {2520, 3480, 1935, 300});
    combo3_ = comboBox(this, "Combo3", {4800, 3480, 1695, 300});
    auto* command5 = button(this, "Command5", QStringLiteral("确定改变"), {4440, 3960, 975, 375});
    connect(command5, &QAbstractButton::clicked, this, &SystemToolsPanel::applyResolution);
    auto* command10 = button(this, "Command10", QStringLiteral("取消改变"), {5520, 3960, 975, 375});
    connect(command10, &QAbstractButton::clicked, this, &SystemToolsPanel::undoResolution);

    caption(this, "Label9", 240, 4440, QStringLiteral("修改系统时间"));
    text2_ = textBox(this, "Text2", {2280, 4440, 2535, 375});
    // Enter on the two buttons presses them once (PictureButton's own key
    // handling); nothing here presses them again.
    auto* command7 = button(this, "Command7", QStringLiteral("重置时间"), {4920, 4440, 1335, 375});
    connect(command7, &QAbstractButton::clicked, this, &SystemToolsPanel::resetTime);
    caption(this, "Label10", 240, 5040, QStringLiteral("修改系统日期"));
    text3_ = textBox(this, "Text3", {2280, 5040, 2535, 375});
    auto* command8 = button(this, "Command8", QStringLiteral("重置日期"), {4920, 5040, 1335, 375});
    connect(command8, &QAbstractButton::clicked, this, &SystemToolsPanel::resetDate);

    caption(this, "Label11", 240, 5520, QStringLiteral("删除文件："));
    text4_ = textBox(this, "Text4", {1680, 5520, 4695, 375});
    // The filter turns a left-button release in the delete box into a file chooser; see
    // eventFilter.
    text4_->installEventFilter(this);
    auto* command9 = button(this, "Command9", QStringLiteral("删除"), {6480, 5400, 1095, 615},
                            ownPicture("delete"));
    connect(command9, &QAbstractButton::clicked, this, &SystemToolsPanel::deleteNamed);

    buildNavigation();
    // load must come after every control exists, because it fills both labels and all three lists.
    load();
    // Typing goes to the run box first, not to a button that moves the tray.
    text1_->setFocus();
}

void SystemToolsPanel::buildNavigation() {
    auto* command6 = button(this, "Command6", QStringLiteral("关闭"), {360, 6600, 1095, 735},
                            art::buttonPicture(QStringLiteral("exit")));
    // Only this button closes the panel directly; the others go through the host.
    connect(command6, &QAbstractButton::clicked, this, &QWidget::close);
    for (const NavButton& n : kNavigation) {
        const QString text = QString::fromUtf8(n.caption);
        PictureButton* b = button(this, n.name, text, {n.left, 6600, n.width, 735},
                                  art::buttonPicture(QString::fromLatin1(n.picture)));
        // text is captured by value, so each lambda keeps the caption of its own button.
        connect(b, &QAbstractButton::clicked, this, [this, text] {
            // Without a host, the navigation buttons do nothing.
            if (ctx_.host) {
                ctx_.host->pressHubButton(text);
            }
        });
    }
}

// Any mode other than 1 or 2, negatives included, reads as a normal start.
QString SystemToolsPanel::bootModeText(int mode) {
    switch (mode) {
        case 1:
            return QStringLiteral("安全模式.");
        case 2:
            return QStringLiteral("支持网络的安全模式.");
        default:
            return QStringLiteral("系统运行在普通模式.");
    }
}

void SystemToolsPanel::load() {
    setCaption(label2_, services_.userName());
    setCaption(label4_, bootModeText(services_.bootMode()));

    const QString commandsPath = ctx_.dataFile(kCommandsFile);
    // A nullopt means the file could not be read; the list is then built from no lines, and a
    // warning follows once everything is filled.
    const std::optional<QStringList> lines = readAllLines(commandsPath);
    const CommonCommands commands = commonCommandsFrom(lines.value_or(QStringList()));
    fillList(combo1_, commands.items, commands.selected);

    // The defaults select item 1 (800 and 768) before the live screen size, if there is one,
    // overwrites the fields.
    fillList(combo2_, {QStringLiteral("640"), QStringLiteral("800"), QStringLiteral("1024")}, 1);
    fillList(combo3_, {QStringLiteral("480"), QStringLiteral("768"), QStringLiteral("1204")}, 1);
    // The boxes start at the mode in force, so 确定改变 alone changes
    // nothing; the lists keep their sizes to choose from.
    const QSize screen = services_.screenSize();
    // With no display, screenSize is empty and the default selections stay.
    if (!screen.isEmpty()) {
        showSize(combo2_, screen.width());
        showSize(combo3_, screen.height());
    }

    if (!lines) {
        ctx_.dialogs->hint(this,
                           QStringLiteral("找不到数据文件 %1，无法读取。")
                               .arg(QDir::toNativeSeparators(commandsPath)),
                           BoxIcon::Warning);
    }
}

void SystemToolsPanel::openCdDoor() {
    services_.setCdDoor(true);
}

void SystemToolsPanel::closeCdDoor() {
    services_.setCdDoor(false);
}

void SystemToolsPanel::runBox() {
    // A line that cannot be split stays for the user to correct; a start
    // that fails says nothing, and the box is emptied all the same.
    if (startCommandLine(services_, text1_->text()) == RunResult::CannotParse) {
        ctx_.dialogs->hint(this, kCannotParse, BoxIcon::Warning);
        return;
    }
    text1_->clear();
}

void SystemToolsPanel::browseAndRun() {
    const std::optional<QString> chosen = ctx_.dialogs->openFile(this, {}, {}, {});
    if (!chosen) {
        return;
    }
    // The path is only shown in the run box; pressing enter afterwards would run it through
    // runBox, which splits it at spaces.
    text1_->setText(*chosen);
    // The chosen file is the program itself, spaces and all: no splitting.
    services_.startDetached(*chosen, {});
}

void SystemToolsPanel::chooseFileToDelete() {
    // A cancelled chooser gives nullopt and leaves the delete box as it was.
    const std::optional<QString> chosen = ctx_.dialogs->openFile(this, {}, {}, {});
    if (chosen) {
        text4_->setText(*chosen);
    }
}

void SystemToolsPanel::deleteNamed() {
    // The program's own folder, the folder of the data files when they
    // lie elsewhere and the user's copies of them are never emptied from here.
    QStringList own{QCoreApplication::applicationDirPath(), ctx_.dataFolder};
    if (ctx_.userFolders) {
        own += ctx_.userFolders->inUse();
    }
    // The box is cleared only when deleteFromBox reports true; otherwise the name stays for
    // another try.
    if (deleteFromBox(services_, *ctx_.dialogs, this, text4_->text(), QDir::homePath(), own)) {
        text4_->clear();
    }
}

void SystemToolsPanel::applyResolution() {
    // Uses currentText, so a size typed into a field is passed as well as one chosen from its
    // list.
    resolution_.apply(combo2_->currentText(), combo3_->currentText());
}

void SystemToolsPanel::undoResolution() {
    resolution_.undo();
}

void SystemToolsPanel::resetTime() {
    // The box is emptied whatever setTimeFromText made of the text; resetDate does the same with
    // the date.
    setTimeFromText(services_, *ctx_.dialogs, this, text2_->text());
    text2_->clear();
}

void SystemToolsPanel::resetDate() {
    setDateFromText(services_, *ctx_.dialogs, this, text3_->text());
    text3_->clear();
}

// Opens the chooser on the release of the left button in the delete box, then still passes the
// event on, so the line edit handles the click as well.
bool SystemToolsPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == text4_ && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        chooseFileToDelete();
    }
    return Panel::eventFilter(watched, event);
}

void SystemToolsPanel::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    // Passes the whole panel size and the rectangle to be repainted to the shared background
    // painter.
    art::paintBackground(p, size(), e->rect());
}

}  // namespace worvel
