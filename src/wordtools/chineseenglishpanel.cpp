/*
 * A panel that looks a query up in the explanations of a dictionary file and lists the matching
 * entries. The constructor places the widgets at twip positions, and both Enter in the text box
 * and go→ lead to search. search runs findInExplanations through runWithoutFreezing, copies a
 * shared atomic entry count into the progress bar, then fills the result list and reports read
 * problems. busy_ turns away a second search while one runs. The pronounce and word-book buttons
 * read the selected result's key, and a row of picture buttons hands other sections to the host or
 * closes the panel.
 */
#include "chineseenglishpanel.h"

#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QShortcut>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <memory>

#include "appcontext.h"
#include "art.h"
#include "colors.h"
#include "dialogs.h"
#include "dictionarysearch.h"
#include "fileproblems.h"
#include "fonts.h"
#include "offthread.h"
#include "panelhost.h"
#include "panelparts.h"
#include "picturebutton.h"
#include "pressbutton.h"
#include "pronouncebutton.h"
#include "wordbookbutton.h"
#include "resultrows.h"
#include "twips.h"

namespace worvel {

namespace {

// Resolved through ctx_.userFileToRead at each search, not once at construction.
const QString kDictionary = QStringLiteral("tmai.bat");
const QString kSearching = QStringLiteral("正在查找，请您稍等…");
const QString kEnterChinese = QStringLiteral("您没有输入查询的汉字，请输入");

// The bar counts a hundredth per entry on a range of 180: full after 18,000
// entries, and held there for larger dictionaries.
constexpr int kProgressMaximum = 180;
constexpr qint64 kEntriesPerStep = 100;

const QColor kBlue = designColor(0x00FF0000);
const QColor kRed = designColor(0x000000FF);
// System colours follow the running palette, so they are looked up late.
QColor inactiveBorder() {
    return designColor(0x8000000B);
}
QColor buttonShadow() {
    return designColor(0x80000010);
}

QFont hei(double pt) {
    return designFont(QStringLiteral("黑体"), pt, true);
}

// name is the object name; the digits after "Command" decide tab order. left is the x position in
// twips on the shared row at 2880.
struct NavButton {
    const char* name;
    double left;
    const char* caption;
    const char* picture;
};

// The two lookups share one picture; 关闭 is the last, and stays here.
const NavButton kNavigation[] = {
    {"Command3", 240, "英汉查询", "enzh"},     {"Command7", 1560, "汉英查询", "enzh"},
    {"Command4", 2880, "网络资源", "web"},     {"Command5", 4200, "电子书库", "ebook"},
    {"Command6", 5520, "运行/系统", "system"}, {"Command8", 6840, "music尽听", "music"},
    {"Command2", 8160, "关闭", "exit"},
};

}  // namespace

ChineseEnglishPanel::ChineseEnglishPanel(AppContext& ctx, QWidget* parent)
    : Panel(QStringLiteral("Form6"), QStringLiteral("汉英查询"), parent), ctx_(ctx) {
    applyPanelLook(this, {objectName(), windowTitle(), kClientWidth, kClientHeight, true, true});

    makeCaption(this, QStringLiteral("Label1"), 105, 120, hei(14.25), kBlue,
                QStringLiteral("查   询："));
    text1_ = makeTextBox(this, QStringLiteral("Text1"), {1560, 120, 10455, 375}, inactiveBorder());
    // Filtered so that a left click clears the box, as eventFilter shows.
    text1_->installEventFilter(this);
    // Enter goes through pressButton so it acts like a click on go→. command1_ is read only when
    // Enter arrives, after it has been created below.
    connect(text1_, &QLineEdit::returnPressed, this, [this] { pressButton(command1_); });
    command1_ = makeButton(this, QStringLiteral("Command1"), QStringLiteral("go→"),
                           {12120, 120, 855, 375}, QApplication::font(), buttonShadow());
    connect(command1_, &QAbstractButton::clicked, this, &ChineseEnglishPanel::search);

    makeCaption(this, QStringLiteral("Label2"), 120, 840, hei(14.25), kBlue,
                QStringLiteral("查询进度："));
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("ProgressBar1"));
    setTwipsGeometry(progress_, 1560, 840, 11535, 375);
    progress_->setRange(0, kProgressMaximum);
    progress_->setValue(0);
    progress_->setTextVisible(false);
    label4_ = makeLabel(this, QStringLiteral("Label4"), 10080, 1320, hei(14.25), kBlue);

    makeCaption(this, QStringLiteral("Label3"), 100, 1680, hei(14.25), kBlue,
                QStringLiteral("查询结果："));
    combo1_ = makeCombo(this, QStringLiteral("Combo1"), {1560, 1680, 11535, 360}, inactiveBorder(),
                        kRed, hei(12));
    useResultModel(combo1_);
    // Filtered for focus loss, which clears the ordinal label.
    combo1_->installEventFilter(this);
    connect(combo1_, &QComboBox::activated, this, &ChineseEnglishPanel::resultClicked);
    label5_ = makeLabel(this, QStringLiteral("Label5"), 11640, 2160, hei(14.25), kBlue);
    // 发音 in the free space under the results speaks the selected result's
    // English key.
    speak_ = new PronounceButton(
        ctx_,
        [this] {
            // Read at press time: empty when nothing is selected, otherwise the text before the
            // first kEntrySeparator.
            return combo1_->currentIndex() < 0
                       ? QString()
                       : combo1_->currentText().section(kEntrySeparator, 0, 0);
        },
        this);
    speak_->setObjectName(QStringLiteral("CommandSpeak"));
    setTwipsGeometry(speak_, 1560, 2160, 975, 600);
    speak_->setBackColor(buttonShadow());
    setTextColor(speak_, Qt::white);
    // The shortcut works anywhere in the panel's window, not only when the button has focus.
    auto* speakKey = new QShortcut(QKeySequence(QStringLiteral("Ctrl+P")), this);
    connect(speakKey, &QShortcut::activated, speak_, &PronounceButton::pronounce);
    // 加入生词本 (Ctrl+D) beside it collects that key.
    auto* book = new WordBookButton(
        ctx_,
        [this] {
            const QString key = combo1_->currentIndex() < 0
                                    ? QString()
                                    : combo1_->currentText().section(kEntrySeparator, 0, 0);
            // The key is found the same way as for pronouncing, and an empty key is passed on as
            // it is.
            return wordFromDictionary(ctx_, key, QStringLiteral("汉英查询"));
        },
        this);
    // One button width plus a 105-twip gap to the right of 发音: 1560 + 975 + 105 = 2640.
    setTwipsGeometry(book, 1560 + 975 + 105, 2160, 975, 600);
    book->setBackColor(buttonShadow());
    setTextColor(book, Qt::white);

    // Built after the result list exists, because the tab chain continues from combo1_.
    buildNavigation();
    text1_->setFocus();
}

void ChineseEnglishPanel::buildNavigation() {
    QWidget* previous = combo1_;
    QWidget::setTabOrder(text1_, command1_);
    QWidget::setTabOrder(command1_, combo1_);
    // Tab order: 关闭 first after the list, then the switches left to right.
    QList<PictureButton*> buttons;
    for (const NavButton& n : kNavigation) {
        const QString caption = QString::fromUtf8(n.caption);
        PictureButton* b =
            makeButton(this, QString::fromLatin1(n.name), caption, {n.left, 2880, 1095, 975},
                       QApplication::font(), buttonShadow(),
                       art::buttonPicture(QString::fromLatin1(n.picture)));
        b->setIconSize(QSize(32, 32));
        // Command2 closes the panel. Every other button asks the host to press the hub button with
        // the same caption, and does nothing when there is no host.
        if (b->objectName() == QStringLiteral("Command2")) {
            connect(b, &QAbstractButton::clicked, this, &QWidget::close);
        } else {
            connect(b, &QAbstractButton::clicked, this, [this, caption] {
                if (ctx_.host) {
                    ctx_.host->pressHubButton(caption);
                }
            });
        }
        buttons << b;
    }
    // mid(7) is the number after "Command", giving 2 through 8 in order: 关闭, 英汉查询, 网络资源, 电子书库,
    // 运行/系统, 汉英查询, music尽听.
    std::sort(buttons.begin(), buttons.end(), [](PictureButton* a, PictureButton* b) {
        return a->objectName().mid(7).toInt() < b->objectName().mid(7).toInt();
    });
    for (PictureButton* b : buttons) {
        QWidget::setTabOrder(previous, b);
        previous = b;
    }
}

void ChineseEnglishPanel::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    art::paintBackground(p, size(), e->rect());
}

bool ChineseEnglishPanel::eventFilter(QObject* watched, QEvent* event) {
    // A left-button release clears the query, so clicking into the box starts a fresh entry.
    if (watched == text1_ && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        text1_->clear();
    }
    // Dropping the list down or leaving the window keeps the focus where it is.
    if (watched == combo1_ && event->type() == QEvent::FocusOut) {
        const Qt::FocusReason why = static_cast<QFocusEvent*>(event)->reason();
        if (why != Qt::PopupFocusReason && why != Qt::ActiveWindowFocusReason) {
            resultLeft();
        }
    }
    // Nothing is consumed here: the event always goes on to the base filter.
    return Panel::eventFilter(watched, event);
}

void ChineseEnglishPanel::showProgress(qint64 entries) {
    // Example: 9,950 entries give 99 steps, and from 18,000 on the bar stays at 180. The minimum
    // is taken in qint64 before the cast, so large counts cannot overflow int.
    progress_->setValue(
        static_cast<int>(qMin<qint64>(kProgressMaximum, entries / kEntriesPerStep)));
}

void ChineseEnglishPanel::search() {
    if (busy_) {
        return;  // a search is under way
    }
    setCaption(label4_, kSearching);
    // Both are cleared before the empty check, so an empty query also ends with an empty list and
    // a count of 0.
    clearList(combo1_);
    progress_->setValue(0);
    const QString query = text1_->text();
    bool searched = false;
    if (query.isEmpty()) {
        ctx_.dialogs->hint(this, kEnterChinese, BoxIcon::Information);
        text1_->setFocus();
    } else {
        const QString path = ctx_.userFileToRead(kDictionary);
        // Both live on this stack frame. The worker writes seen while the progress callback reads
        // it, hence the atomic; found is read only after the run has returned.
        std::atomic<qint64> seen{0};
        ExplanationMatches found;
        busy_ = true;
        const bool alive = runWithoutFreezing(
            this,
            [&] {
                found =
                    findInExplanations(path, query, [&](qint64 entries) { seen.store(entries); });
            },
            [&] { showProgress(seen.load()); });
        if (!alive) {
            return;  // closed by the window manager meanwhile
        }
        busy_ = false;
        // The final count is shown only briefly, because the bar is set back to 0 below.
        showProgress(found.entries);
        showRows(combo1_, std::move(found.found));
        tellReadProblems(*ctx_.dialogs, this, {found.report});
        searched = true;
    }
    progress_->setValue(0);
    setCaption(label4_, QStringLiteral("共查询到：%1 条").arg(combo1_->count()));
    if (searched) {
        combo1_->setFocus();
        // With results, the first is selected and its ordinal shown as if clicked. With none, the
        // focus still moves to the empty list.
        if (combo1_->count() > 0) {
            selectItem(combo1_, 0);
            resultClicked();
        }
    }
}

void ChineseEnglishPanel::resultClicked() {
    // currentIndex is zero-based, so the first result reads 第 1 条 and no selection reads 第 0 条.
    setCaption(label5_, QStringLiteral("第 %1 条").arg(combo1_->currentIndex() + 1));
}

void ChineseEnglishPanel::resultLeft() {
    setCaption(label5_, QString());
}

}  // namespace worvel
