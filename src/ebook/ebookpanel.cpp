#include "ebookpanel.h"

#include <QApplication>
#include <QDir>
#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScrollBar>
#include <QSignalBlocker>

#include "appcontext.h"
#include "art.h"
#include "bookloader.h"
#include "colors.h"
#include "controls.h"
#include "dialogs.h"
#include "filelists.h"
#include "fonts.h"
#include "picturebutton.h"
#include "twips.h"

namespace worvel {

namespace {

const QString kLoading = QStringLiteral("正在加载……");
const QString kLoaded = QStringLiteral("加载完成");
const QString kLoadFailed = QStringLiteral("加载失败");
const QString kTooLong = QStringLiteral("文件可能太长,很难加载");
const QString kNothingSelected = QStringLiteral("没有选中任何文本文件");
const QString kWrongType = QStringLiteral("文件类型错误");
const QString kSizeRefused = QStringLiteral("输入的字体大小过大或者过小");
const QString kSizePrompt = QStringLiteral("字体大小:  (9号字与五号字相差不大)");
const QString kSizeTitle = QStringLiteral("输入字体大小");
// Texts of our own, for failures the user must know about.
const QString kSizeNotNumber = QStringLiteral("请输入数字作为字体大小");
const QString kCannotOpen = QStringLiteral("无法打开这个文件:\n%1");
const QString kNotText = QStringLiteral("这不是文本文件,无法显示:\n%1");
const QString kReadError = QStringLiteral("读取文件时出错,只显示了已读到的部分:\n%1");
const QString kFolderFailed = QStringLiteral("无法打开这个文件夹:\n%1");
const QString kVolumeFailed = QStringLiteral("这个磁盘没有准备好或无法读取:\n%1");

constexpr int kProgressMaximum = 100;
constexpr double kPaneFontSize = 12;

QColor listBack() {
    return designColor(0x00C0E0FF);
}

QFont paneFont(double size) {
    QFont f = designFont(QStringLiteral("宋体"), kPaneFontSize);
    f.setPointSizeF(size);
    return f;
}

// Dark text on light backgrounds and light text on dark ones, so every
// colour the user picks stays readable.
void setListColors(QWidget* w, const QColor& back) {
    setBackColor(w, back);
    setTextColor(w, back.lightnessF() < 0.45 ? QColor(Qt::white) : QColor(Qt::black));
}

PictureButton* makeButton(QWidget* parent, const char* name, const QString& caption, double left,
                          double width, const QIcon& picture) {
    auto* b = new PictureButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    setTwipsGeometry(b, left, 6360, width, 615);
    b->setBackColor(designColor(0x80000010));
    setTextColor(b, b->backColor().lightnessF() < 0.45 ? QColor(Qt::white) : QColor(Qt::black));
    b->setPicture(picture);
    b->setIconSize(QSize(20, 20));
    return b;
}

}  // namespace

EbookPanel::EbookPanel(AppContext& ctx, QWidget* parent)
    : Panel(QStringLiteral("Form4"), QStringLiteral("电子书库"), parent), ctx_(ctx) {
    applyPanelLook(this, {objectName(), windowTitle(), kClientWidth, kClientHeight, false, false});
    setBackColor(this, designColor(0x8000000B));
    setAutoFillBackground(false);  // the artwork covers the whole window

    drive1_ = new VolumeList(this);
    drive1_->setObjectName(QStringLiteral("Drive1"));
    setTwipsGeometry(drive1_, 120, 240, 2175, 300);
    setBackColor(drive1_, listBack());

    dir1_ = new FolderList(this);
    dir1_->setObjectName(QStringLiteral("Dir1"));
    setTwipsGeometry(dir1_, 120, 600, 2175, 5550);
    setListColors(dir1_, listBack());

    file1_ = new FileList(this);
    file1_->setObjectName(QStringLiteral("File1"));
    setTwipsGeometry(file1_, 2520, 120, 2415, 6030);
    setListColors(file1_, listBack());

    text1_ = new QPlainTextEdit(this);
    text1_->setObjectName(QStringLiteral("Text1"));
    setTwipsGeometry(text1_, 5040, 120, 8295, 6855);
    text1_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    text1_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    text1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text1_->setFont(paneFont(kPaneFontSize));
    setListColors(text1_, listBack());

    progressBar1_ = new QProgressBar(this);
    progressBar1_->setObjectName(QStringLiteral("ProgressBar1"));
    setTwipsGeometry(progressBar1_, 5040, 7080, 8265, 255);
    progressBar1_->setRange(0, kProgressMaximum);
    progressBar1_->setValue(0);
    progressBar1_->setTextVisible(false);

    label2_ = makeLabel(this, QStringLiteral("Label2"), 3360, 7080,
                        designFont(QStringLiteral("黑体"), 12, true), designColor(0x00FF0000));
    setCaption(label2_, kLoading);
    label1_ = makeLabel(this, QStringLiteral("Label1"), 1560, 6120, QApplication::font());
    label1_->hide();

    auto* close = makeButton(this, "Command4", QStringLiteral("关闭"), 120, 855,
                             art::buttonPicture(QStringLiteral("exit")));
    auto* color = makeButton(this, "Command5", QStringLiteral("背景颜色"), 1080, 855,
                             QIcon(QStringLiteral(":/ebook/btn-color.svg")));
    auto* size = makeButton(this, "Command3", QStringLiteral("字体大小"), 2040, 855,
                            QIcon(QStringLiteral(":/ebook/btn-fontsize.svg")));
    auto* browse = makeButton(this, "Command2", QStringLiteral("browse"), 3000, 855,
                              QIcon(QStringLiteral(":/ebook/btn-open.svg")));
    auto* open = makeButton(this, "Command1", QStringLiteral("open"), 3960, 975,
                            QIcon(QStringLiteral(":/ebook/btn-open.svg")));
    connect(close, &QAbstractButton::clicked, this, &QWidget::close);
    connect(color, &QAbstractButton::clicked, this, &EbookPanel::chooseBackColor);
    connect(size, &QAbstractButton::clicked, this, &EbookPanel::askFontSize);
    connect(browse, &QAbstractButton::clicked, this, &EbookPanel::browse);
    connect(open, &QAbstractButton::clicked, this, &EbookPanel::open);

    QWidget::setTabOrder(drive1_, dir1_);
    QWidget::setTabOrder(dir1_, file1_);
    QWidget::setTabOrder(file1_, open);
    QWidget::setTabOrder(open, browse);
    QWidget::setTabOrder(browse, size);
    QWidget::setTabOrder(size, color);
    QWidget::setTabOrder(color, close);
    QWidget::setTabOrder(close, text1_);

    connect(drive1_, &VolumeList::volumeChanged, this, &EbookPanel::volumeChosen);
    connect(dir1_, &FolderList::pathChanged, this, &EbookPanel::folderChanged);
    connect(dir1_, &FolderList::openFailed, this, [this](const QString& path) {
        hint(kFolderFailed.arg(QDir::toNativeSeparators(path)));
        dir1_->refresh();  // a folder that went away leaves the list
    });

    // Every opening starts in the volume and folder of the user's home.
    const QString home = QDir::homePath();
    {
        const QSignalBlocker quiet(drive1_);
        drive1_->setVolume(home);
    }
    if (!dir1_->setPath(home)) {
        dir1_->setPath(drive1_->volume());
    }
}

void EbookPanel::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    art::paintBackground(p, size(), e->rect());
}

void EbookPanel::hint(const QString& text) {
    ctx_.dialogs->hint(this, text, BoxIcon::Critical);
}

void EbookPanel::volumeChosen(const QString& root) {
    if (dir1_->setPath(root)) {
        return;
    }
    hint(kVolumeFailed.arg(QDir::toNativeSeparators(root)));
    // Back to the volume the folder list still shows.
    const QSignalBlocker quiet(drive1_);
    drive1_->setVolume(dir1_->path());
}

void EbookPanel::folderChanged(const QString& path) {
    file1_->setPath(path);
    // The folder list can climb above a volume's root; the volume list
    // follows it without starting another change.
    const QSignalBlocker quiet(drive1_);
    drive1_->setVolume(path);
}

void EbookPanel::setProgress(float value) {
    progress_ = qBound(0.0f, value, float(kProgressMaximum));
    progressBar1_->setValue(qRound(progress_));
}

bool EbookPanel::load(const QString& path) {
    const BookLoad book = loadBook(path);
    const QString shown = QDir::toNativeSeparators(path);
    using O = BookLoad::Outcome;
    if (book.outcome == O::CannotOpen || book.outcome == O::NotText) {
        // The pane keeps what it showed: nothing of it is lost to a bad file.
        setProgress(0);
        hint((book.outcome == O::CannotOpen ? kCannotOpen : kNotText).arg(shown));
        return false;
    }
    // The pane is filled once with all the lines: the text is the same as
    // line by line, at a cost that grows with the text, not its square.
    text1_->setPlainText(book.text);
    setProgress(book.progress);
    if (book.outcome == O::TooLong) {
        hint(kTooLong);
    } else if (book.outcome == O::ReadError) {
        hint(kReadError.arg(shown));
    }
    return true;
}

void EbookPanel::open() {
    setCaption(label2_, kLoading);
    const QString name = file1_->selectedFile();
    bool ok = true;
    if (!name.isEmpty()) {
        ok = load(joinFolderFile(dir1_->path(), name));
    } else {
        hint(kNothingSelected);
    }
    if (ok) {
        setProgress(kProgressMaximum);
    }
    setCaption(label2_, ok ? kLoaded : kLoadFailed);
}

void EbookPanel::browse() {
    const std::optional<QString> chosen =
        ctx_.dialogs->openFile(this, QString(), dir1_->path(), QString());
    if (!chosen) {
        return;  // cancelled: nothing changes
    }
    setCaption(label1_, *chosen);
    bool ok = true;
    if (endsWithTxt(*chosen)) {
        ok = load(*chosen);
    } else {
        hint(kWrongType);
    }
    if (ok) {
        setProgress(kProgressMaximum);
    }
}

void EbookPanel::askFontSize() {
    using V = FontSizeAnswer::Verdict;
    for (;;) {
        const std::optional<QString> answer =
            ctx_.dialogs->inputBox(this, kSizeTitle, kSizePrompt, QString());
        const FontSizeAnswer a = checkFontSize(answer.value_or(QString()), !answer.has_value());
        switch (a.verdict) {
            case V::Cancelled:
                return;
            case V::OutOfRange:
                hint(kSizeRefused);
                break;
            case V::NotANumber:
                hint(kSizeNotNumber);
                break;
            case V::Accept:
                text1_->setFont(paneFont(a.size));
                return;
        }
    }
}

void EbookPanel::chooseBackColor() {
    const std::optional<QColor> c =
        ctx_.dialogs->chooseColor(this, text1_->palette().color(QPalette::Base));
    if (!c || !c->isValid()) {
        return;  // cancelled: the colours stay
    }
    setListColors(dir1_, *c);
    setListColors(file1_, *c);
    setListColors(text1_, *c);
}

}  // namespace worvel
