#include "setupwindow.h"

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QPushButton>

#include "art.h"
#include "colors.h"
#include "controls.h"
#include "dialogs.h"
#include "fonts.h"
#include "panel.h"
#include "twips.h"
#include "windowhints.h"

namespace worvel {

namespace {

constexpr double kClientWidth = 5745;
constexpr double kClientHeight = 2805;
constexpr double kMargin = 120;

// The path as the user reads it: the home folder written as "~".
QString homeAsTilde(const QString& path) {
    const QString home = QDir::homePath();
    if (home.size() > 1 && (path == home || path.startsWith(home + u'/'))) {
        return u'~' + path.mid(home.size());
    }
    return path;
}

// Shows prefix + path within maxWidth pixels: a path too long for the
// window is cut in its middle, where its least telling part lies. The whole
// path is in the tip.
void showPath(QLabel* label, const QString& prefix, const QString& path, int maxWidth) {
    const QFontMetrics fm(label->font());
    const QString shown = homeAsTilde(QDir::toNativeSeparators(path));
    int room = maxWidth - fm.horizontalAdvance(prefix);
    do {
        setCaption(label, prefix + fm.elidedText(shown, Qt::ElideMiddle, room));
        // The label measures its glyphs' ink, which may reach a pixel or two
        // past their advance.
        room -= 2;
    } while (label->width() > maxWidth && room > 0);
    label->setToolTip(QDir::toNativeSeparators(path));
}

}  // namespace

SetupWindow::SetupWindow(Dialogs& dialogs, Installer installer,
                         std::function<bool(const QString&)> startProgram)
    : dialogs_(dialogs), installer_(std::move(installer)), startProgram_(std::move(startProgram)) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Worvel安装程序"));
    setWindowIcon(art::windowIcon());
    setAttribute(Qt::WA_DeleteOnClose);
    setBorder(this, Border::FixedDialog);
    hideFromTaskbar(this);
    setClientTwips(this, kClientWidth, kClientHeight);

    const QFont heading = designFont(QStringLiteral("黑体"), 15, true);
    auto* l1 =
        makeLabel(this, QStringLiteral("Label1"), 120, 240, heading, designColor(0x8000000D));
    setCaption(l1, QStringLiteral("您将安装Worvel到您的电脑上:"));
    auto* l2 =
        makeLabel(this, QStringLiteral("Label2"), 120, 720, heading, designColor(0x8000000D));
    showPath(l2, QStringLiteral("安装路径:"), installer_.target(),
             twipsToPx(kClientWidth - 2 * kMargin));
    auto* l3 = makeLabel(this, QStringLiteral("Label3"), 120, 1200,
                         designFont(QStringLiteral("黑体"), 14.25, true));
    setCaption(l3, QStringLiteral("复制文件"));
    step_ = makeLabel(this, QStringLiteral("Label4"), 1440, 1200,
                      designFont(QStringLiteral("宋体"), 14.25, true), designColor(0x000000FF));
    setCaption(step_, QString());
    auto* l5 = makeLabel(this, QStringLiteral("Label5"), 120, 2520, QApplication::font());
    setCaption(l5, QStringLiteral("本程序为绿色软件,卸载只需将english文件夹删除"));

    auto* installButton = new QPushButton(QStringLiteral("安装"), this);
    installButton->setObjectName(QStringLiteral("Command1"));
    setTwipsGeometry(installButton, 3360, 2040, 975, 375);
    connect(installButton, &QPushButton::clicked, this, &SetupWindow::install);
    auto* cancel = new QPushButton(QStringLiteral("取消"), this);
    cancel->setObjectName(QStringLiteral("Command2"));
    setTwipsGeometry(cancel, 4560, 2040, 975, 375);
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);
}

void SetupWindow::install() {
    const InstallResult result = installer_.run([this](const InstallStep& step) {
        setCaption(step_, step.status);
        // Each finished step shows before the next one runs.
        step_->repaint();
    });
    if (!result.ok) {
        // A failed install says so and starts nothing; what was done stays.
        dialogs_.message(this, {QStringLiteral("安装"), QStringLiteral("安装失败：") + result.error,
                                BoxIcon::Critical, BoxButtons::Ok, false});
        return;
    }
    const QString program = installer_.installedProgram();
    dialogs_.message(this, {QStringLiteral("安装"), QStringLiteral("安装完毕,源程序在 ") + program,
                            BoxIcon::None, BoxButtons::Ok, false});
    dialogs_.message(this, {kHintTitle, QStringLiteral("请记住,源程序在 ") + program, BoxIcon::None,
                            BoxButtons::Ok, false});
    if (startProgram_ && !startProgram_(program)) {
        dialogs_.hint(this, QStringLiteral("无法启动 ") + program, BoxIcon::Critical);
    }
    close();
}

}  // namespace worvel
