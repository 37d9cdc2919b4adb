/*
 * Widget panel of the e-book reader: volume, folder and file lists pick a book, whose first page
 * is read through Book and shown in the pane; later pages are read from disk on demand from a list
 * of page starts. That list grows as pages are shown and is replaced by a full count, done inline
 * for small books or on a worker thread whose result is matched by a generation number. Once the
 * list is complete, the panel may offer once to jump to the place remembered for the book, and a
 * double click or Ctrl+L looks the word up in a pop-up.
 */
#include "ebookpanel.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QThread>
#include <QTimer>
#include <algorithm>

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
#include "wordpopup.h"
#include "wordbookbutton.h"

namespace worvel {

namespace {

const QString kLoading = QStringLiteral("正在加载……");
const QString kLoaded = QStringLiteral("加载完成");
const QString kLoadFailed = QStringLiteral("加载失败");
// Shown after a first page that stopped at the line limit or at the byte budget.
const QString kTooLong = QStringLiteral("文件可能太长,很难加载");
const QString kNothingSelected = QStringLiteral("没有选中任何文本文件");
const QString kWrongType = QStringLiteral("文件类型错误");
const QString kSizeRefused = QStringLiteral("输入的字体大小过大或者过小");
const QString kSizePrompt = QStringLiteral("字体大小:  (9号字与五号字相差不大)");
const QString kSizeTitle = QStringLiteral("输入字体大小");
// Texts of our own, for failures the user must know about.
const QString kSizeNotNumber = QStringLiteral("请输入数字作为字体大小");
// In these texts %1 is the book's or folder's path, decoded from its bytes and shown with native
// separators.
const QString kCannotOpen = QStringLiteral("无法打开这个文件:\n%1");
const QString kNotText = QStringLiteral("这不是文本文件,无法显示:\n%1");
const QString kReadError = QStringLiteral("读取文件时出错,只显示了已读到的部分:\n%1");
const QString kFolderFailed = QStringLiteral("无法打开这个文件夹:\n%1");
const QString kVolumeFailed = QStringLiteral("这个磁盘没有准备好或无法读取:\n%1");
// Shown when a page read finds the file no longer matches the opened identity; the book is then
// loaded again from its first page.
const QString kChanged = QStringLiteral("这本书在打开后被改动过，已从头重新打开");
// %1 is the 1-based number of the page that holds the remembered byte offset.
const QString kOfferPlace = QStringLiteral("上次读到第 %1 页，要从那里接着读吗？");
const QString kPageOf = QStringLiteral("第 %1 页 / 共 %2 页");
// Used while the page count is unfinished: %2 is how far the current page's end lies into the
// file, in whole percent.
const QString kPageAt = QStringLiteral("第 %1 页 · %2%");
const QString kPrevious = QStringLiteral("上一页");
const QString kNext = QStringLiteral("下一页");

// The progress bar runs from 0 to this; setProgress clamps every value into it.
constexpr int kProgressMaximum = 100;
constexpr double kPaneFontSize = 12;

QColor listBack() {
    return designColor(0x00C0E0FF);
}

// designFont supplies the family and look; the point size is then replaced by the one asked for,
// which may be fractional.
QFont paneFont(double size) {
    QFont f = designFont(QStringLiteral("宋体"), kPaneFontSize);
    f.setPointSizeF(size);
    return f;
}

// Dark text on light backgrounds and light text on dark ones, so every
// colour the user picks stays readable.
void setListColors(QWidget* w, const QColor& back) {
    setBackColor(w, back);
    // A background with lightness 0.3 gets white text, one with 0.6 gets black.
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

// The page buttons sit in the free strip under the command buttons, left
// of the status line: low, captions only.
PictureButton* makePageButton(QWidget* parent, const char* name, const QString& caption,
                              double left) {
    auto* b = new PictureButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    setTwipsGeometry(b, left, 7035, 780, 345);
    b->setBackColor(designColor(0x80000010));
    setTextColor(b, b->backColor().lightnessF() < 0.45 ? QColor(Qt::white) : QColor(Qt::black));
    QFont f = b->font();
    f.setPointSizeF(9);
    b->setFont(f);
    b->setIconSize(QSize(0, 0));
    // Disabled until updatePaging finds a page before or after the current one.
    b->setEnabled(false);
    return b;
}

}  // namespace

EbookPanel::EbookPanel(AppContext& ctx, QWidget* parent, const QString& placesFile)
    : Panel(QStringLiteral("Form4"), QStringLiteral("电子书库"), parent),
      ctx_(ctx),
      places_(placesFile) {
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
    // Words wrap where they can and anywhere otherwise, so a long run without spaces never needs
    // the horizontal scroll bar, which stays off.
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
    // Receives the name picked through browse but stays hidden.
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

    command6_ = makePageButton(this, "Command6", kPrevious, 120);
    command7_ = makePageButton(this, "Command7", kNext, 960);
    command6_->setToolTip(QStringLiteral("上一页（在文首按 PageUp）"));
    command7_->setToolTip(QStringLiteral("下一页（在文末按 PageDown）"));
    connect(command6_, &QAbstractButton::clicked, this, &EbookPanel::previousPage);
    connect(command7_, &QAbstractButton::clicked, this, &EbookPanel::nextPage);
    label3_ = makeLabel(this, QStringLiteral("Label3"), 1815, 7110,
                        designFont(QStringLiteral("黑体"), 9), designColor(0x00800000));

    // Key presses reach the pane itself while mouse double clicks reach its viewport, so both are
    // filtered.
    text1_->installEventFilter(this);
    text1_->viewport()->installEventFilter(this);

    QWidget::setTabOrder(drive1_, dir1_);
    QWidget::setTabOrder(dir1_, file1_);
    QWidget::setTabOrder(file1_, open);
    QWidget::setTabOrder(open, browse);
    QWidget::setTabOrder(browse, size);
    QWidget::setTabOrder(size, color);
    QWidget::setTabOrder(color, close);
    QWidget::setTabOrder(close, command6_);
    QWidget::setTabOrder(command6_, command7_);
    QWidget::setTabOrder(command7_, text1_);

    connect(drive1_, &VolumeList::volumeChanged, this, &EbookPanel::volumeChosen);
    connect(dir1_, &FolderList::pathChanged, this, &EbookPanel::folderChanged);
    connect(dir1_, &FolderList::openFailed, this, [this](const QString& path) {
        hint(kFolderFailed.arg(QDir::toNativeSeparators(path)));
        dir1_->refresh();  // a folder that went away leaves the list
    });

    // Every opening starts in the volume and folder of the user's home.
    const QString home = QDir::homePath();
    {
        // Blocked so that setting the volume sends no volumeChanged and starts no folder change of
        // its own before setPath below.
        const QSignalBlocker quiet(drive1_);
        drive1_->setVolume(home);
    }
    // When home cannot be listed, the folder list falls back to the volume the volume list now
    // shows.
    if (!dir1_->setPath(home)) {
        dir1_->setPath(drive1_->volume());
    }
}

void EbookPanel::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    art::paintBackground(p, size(), e->rect());
}

void EbookPanel::hint(const QString& text) {
    // Every hint of the panel appears as a critical message box.
    ctx_.dialogs->hint(this, text, BoxIcon::Critical);
}

void EbookPanel::volumeChosen(const QString& root) {
    if (dir1_->setPath(root)) {
        return;
    }
    hint(kVolumeFailed.arg(QDir::toNativeSeparators(root)));
    // Back to the volume the folder list still shows.
    const QSignalBlocker quiet(drive1_);
    // Blocked so going back to the old volume does not come round to volumeChosen again.
    drive1_->setVolume(dir1_->path());
}

void EbookPanel::folderChanged(const QString& path) {
    // By its bytes: a folder whose name is not valid UTF-8 lists all the same.
    file1_->setNativePath(dir1_->nativePath());
    // The folder list can climb above a volume's root; the volume list
    // follows it without starting another change.
    const QSignalBlocker quiet(drive1_);
    drive1_->setVolume(path);
}

void EbookPanel::setProgress(float value) {
    // A page's progress of 99.2 shows as 99; anything above 100 shows as a full bar.
    progress_ = qBound(0.0f, value, float(kProgressMaximum));
    progressBar1_->setValue(qRound(progress_));
}

EbookPanel::~EbookPanel() {
    // The counting thread is stopped, joined and deleted here, so it never outlives the panel.
    stopCounting();
}

// The book is opened and its first page read into locals; book_, the page list and the pane change
// only when that page exists, so a failed load leaves the previous book readable.
bool EbookPanel::load(const QByteArray& nativePath) {
    // A running count of the old book must end before book_ and pages_ are replaced.
    stopCounting();
    offerPending_ = false;
    const QString shown = QDir::toNativeSeparators(QFile::decodeName(nativePath));
    Book book;
    const Book::Problem problem = book.open(nativePath);
    std::optional<BookPage> page;
    if (problem == Book::Problem::None) {
        page = book.readPage(book.firstPageStart());
    }
    // No page means the open failed; Changed means the file changed between open and first read. A
    // read error at open also gets the cannot-open text.
    if (!page || page->outcome == BookPage::Outcome::Changed) {
        // The pane keeps what it showed: nothing of it is lost to a bad file.
        setProgress(0);
        hint((problem == Book::Problem::NotText ? kNotText : kCannotOpen).arg(shown));
        return false;
    }
    book_ = std::move(book);
    // The list starts with the first page; its end becomes the second start unless the book ends
    // there, so the next-page button works before any count.
    pages_ = {page->start};
    pagesComplete_ = page->atEnd;
    if (!page->atEnd) {
        pages_ << page->end;
    }
    page_ = 0;
    pageEnd_ = page->end;
    // The pane is filled once with the whole page: the text is the same as
    // line by line, at a cost that grows with the text, not its square.
    text1_->setPlainText(page->text);
    setProgress(page->progress);
    updatePaging();
    if (page->outcome == BookPage::Outcome::TooLong) {
        hint(kTooLong);
    } else if (page->outcome == BookPage::Outcome::ReadError) {
        hint(kReadError.arg(shown));
    }
    countPages();
    // Set only after countPages, so the inline count cannot trigger the offer; open, browse or the
    // thread's finished handler make it, whichever finds the list complete first.
    offerPending_ = true;
    return true;
}

void EbookPanel::open() {
    setCaption(label2_, kLoading);
    const QByteArray book = file1_->selectedNativePath();
    bool ok = true;
    // When nothing is selected ok stays true, so only a failed load sets the failed caption.
    if (!book.isEmpty()) {
        ok = load(book);
    } else {
        hint(kNothingSelected);
    }
    if (ok) {
        // After a successful load the bar is filled, replacing the page's own progress value.
        setProgress(kProgressMaximum);
    }
    setCaption(label2_, ok ? kLoaded : kLoadFailed);
    if (ok && !book.isEmpty()) {
        offerPlace();
    }
}

void EbookPanel::browse() {
    const std::optional<QString> chosen =
        ctx_.dialogs->openFile(this, QString(), dir1_->path(), QString());
    if (!chosen) {
        return;  // cancelled: nothing changes
    }
    setCaption(label1_, *chosen);
    bool ok = true;
    const bool txt = endsWithTxt(*chosen);
    if (txt) {
        // The chosen name is turned back into bytes, the form load and Book expect.
        ok = load(QFile::encodeName(*chosen));
    } else {
        hint(kWrongType);
    }
    if (ok) {
        setProgress(kProgressMaximum);
    }
    if (ok && txt) {
        offerPlace();
    }
}

int EbookPanel::pageCount() const {
    if (!book_) {
        return 0;
    }
    // -1 means pages are still being found; 0 means no book is loaded.
    return pagesComplete_ ? int(pages_.size()) : -1;
}

void EbookPanel::showPage(int index, bool atBottom) {
    if (!book_ || index < 0 || index >= pages_.size()) {
        return;
    }
    // Every page is read again from the file at its recorded start; nothing of earlier pages is
    // cached.
    const BookPage page = book_->readPage(pages_[index]);
    if (page.outcome == BookPage::Outcome::Changed) {
        const QByteArray path = book_->nativePath();
        hint(kChanged);
        // If the reload fails too, the panel drops the book and shows no page, disabling both page
        // buttons.
        if (!load(path)) {
            book_.reset();
            page_ = -1;
            pages_.clear();
            updatePaging();
        }
        // Cleared after load set it, so a reload caused by a change never offers the remembered
        // place.
        offerPending_ = false;
        return;
    }
    offerPending_ = false;
    page_ = index;
    pageEnd_ = page.end;
    // Showing the last known page reveals the next start: with pages_ {0, 5000} and page 1 ending
    // at 9000 short of the end, pages_ becomes {0, 5000, 9000}; a page that ends the book
    // completes the list.
    if (index + 1 == pages_.size() && !page.atEnd) {
        pages_ << page.end;  // found by reading: the count may still be running
    } else if (index + 1 == pages_.size()) {
        pagesComplete_ = true;
    }
    text1_->setPlainText(page.text);
    QScrollBar* bar = text1_->verticalScrollBar();
    // atBottom is set when reading backwards with PageUp, so the earlier page opens at its end.
    if (atBottom) {
        text1_->moveCursor(QTextCursor::End);
        bar->setValue(bar->maximum());
    } else {
        text1_->moveCursor(QTextCursor::Start);
        bar->setValue(bar->minimum());
    }
    updatePaging();
    if (page.outcome == BookPage::Outcome::ReadError) {
        hint(kReadError.arg(QDir::toNativeSeparators(QFile::decodeName(book_->nativePath()))));
    }
    // The start offset of each page shown is remembered under the book's path bytes; offerPlace
    // reads it back on a later load.
    places_.remember(book_->nativePath(), page.start);
}

void EbookPanel::nextPage() {
    if (book_ && page_ + 1 < pages_.size()) {
        showPage(page_ + 1, false);
    }
}

void EbookPanel::previousPage() {
    if (book_ && page_ > 0) {
        showPage(page_ - 1, false);
    }
}

void EbookPanel::updatePaging() {
    // Paging applies only with a loaded book and a current page; page_ is -1 after a failed
    // reload.
    const bool open = book_.has_value() && page_ >= 0;
    command6_->setEnabled(open && page_ > 0);
    command7_->setEnabled(open && page_ + 1 < pages_.size());
    if (!open) {
        setCaption(label3_, QString());
        return;
    }
    if (pagesComplete_) {
        setCaption(label3_, kPageOf.arg(page_ + 1).arg(pages_.size()));
    } else {
        const qint64 size = qMax<qint64>(book_->size(), 1);
        // With pageEnd_ 262144 in a 1048576-byte book this shows 25%; qMax keeps an empty file
        // from dividing by zero.
        setCaption(label3_, kPageAt.arg(page_ + 1).arg(int(100 * pageEnd_ / size)));
    }
}

void EbookPanel::countPages() {
    if (book_->size() <= kIndexOnThisThread) {
        const QList<qint64> starts = book_->pageStarts();
        // An empty result means the file changed or a read failed; the pages found by reading stay
        // as they are.
        if (!starts.isEmpty()) {
            pages_ = starts;
            pagesComplete_ = true;
        }
        updatePaging();
        return;
    }
    auto cancel = std::make_shared<std::atomic_bool>(false);
    auto result = std::make_shared<QList<qint64>>();
    // The worker gets its own copy of Book; pageStarts opens the file anew, so the thread shares
    // no open file with the panel.
    const Book book = *book_;
    // Each count gets a new generation number; the finished handler acts only if it still matches.
    const int generation = ++countGeneration_;
    cancelCount_ = cancel;
    // The thread captures only the copied book, the shared cancel flag and the shared result, and
    // it writes only the result.
    indexer_ = QThread::create([book, cancel, result] { *result = book.pageStarts(cancel.get()); });
    connect(indexer_, &QThread::finished, this, [this, result, generation] {
        // stopCounting raises the generation and deletes the thread itself, so a finished signal
        // from an abandoned count arrives here and is ignored.
        if (generation != countGeneration_ || !indexer_) {
            return;  // a count given up: its thread is gone already
        }
        // finished is sent shortly before the thread returns; waiting makes the delete come only
        // after it has.
        indexer_->wait();
        delete indexer_;
        indexer_ = nullptr;
        // The pages found while it ran were read the same way: the count
        // only adds to them.
        if (!result->isEmpty() && book_) {
            pages_ = *result;
            pagesComplete_ = true;
        }
        updatePaging();
        // The list is complete now, so a pending offer of the remembered place can be made.
        offerPlace();
    });
    indexer_->start();
}

void EbookPanel::stopCounting() {
    // Raised even without a thread, so any finished handler still queued for an earlier count is
    // ignored.
    ++countGeneration_;
    if (indexer_) {
        // pageStarts checks the flag before each page, so the wait lasts at most one page read.
        cancelCount_->store(true);
        indexer_->wait();
        delete indexer_;
        indexer_ = nullptr;
    }
}

void EbookPanel::offerPlace() {
    // The page index of a place can only be computed once every page start is known; the offer is
    // made once per load at most.
    if (!offerPending_ || !book_ || !pagesComplete_) {
        return;
    }
    offerPending_ = false;
    if (page_ != 0) {
        return;  // the reader has moved on already
    }
    const std::optional<qint64> place = places_.place(book_->nativePath());
    // A place at or beyond the current size cannot lie in this book.
    if (!place || *place >= book_->size()) {
        return;
    }
    // upper_bound finds the first start after the place and the page before it holds it: with
    // pages_ {0, 5000, 9000} and a place of 7000 this gives 1, offered as page 2. Index 0 is the
    // page already shown, so no offer.
    const int index = int(std::upper_bound(pages_.begin(), pages_.end(), *place) - pages_.begin()) - 1;
    if (index <= 0) {
        return;
    }
    const BoxAnswer a = ctx_.dialogs->message(
        this, {kHintTitle, kOfferPlace.arg(index + 1), BoxIcon::Question, BoxButtons::YesNo});
    // Rechecked after the modal box, during which the reader may have turned the page or the book
    // may have been dropped.
    if (a == BoxAnswer::Yes && book_ && page_ == 0) {
        showPage(index, false);
    }
}

bool EbookPanel::eventFilter(QObject* watched, QEvent* e) {
    if (watched == text1_ && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        const QScrollBar* bar = text1_->verticalScrollBar();
        // PageDown turns the page only when the pane is scrolled to its bottom; otherwise it
        // scrolls the pane as usual.
        if (k->key() == Qt::Key_PageDown && k->modifiers() == Qt::NoModifier &&
            bar->value() >= bar->maximum() && book_ && page_ + 1 < pages_.size()) {
            nextPage();
            return true;
        }
        // Likewise PageUp turns back only at the top of the pane.
        if (k->key() == Qt::Key_PageUp && k->modifiers() == Qt::NoModifier &&
            bar->value() <= bar->minimum() && book_ && page_ > 0) {
            // Reading backwards: the page before, from its end.
            showPage(page_ - 1, true);
            return true;
        }
        if (k->key() == Qt::Key_L && k->modifiers() == Qt::ControlModifier) {
            lookUpSelection();
            return true;
        }
    }
    // The event is not consumed, so the pane still handles the double click itself.
    if (watched == text1_->viewport() && e->type() == QEvent::MouseButtonDblClick) {
        // The pane selects the word first; the pop-up follows.
        QTimer::singleShot(0, this, &EbookPanel::lookUpSelection);
    }
    return Panel::eventFilter(watched, e);
}

void EbookPanel::lookUpSelection() {
    QTextCursor c = text1_->textCursor();
    if (!c.hasSelection()) {
        // With no selection, the word under the cursor is taken instead.
        c.select(QTextCursor::WordUnderCursor);
    }
    const QString word = wordToLookUp(c.selectedText());
    if (word.isEmpty()) {
        return;
    }
    // The word's place on the screen: from its start to its end when both
    // lie on one line, else the line where the selection ends.
    QTextCursor from = c, to = c;
    from.setPosition(c.selectionStart());
    to.setPosition(c.selectionEnd());
    const QRect a = text1_->cursorRect(from), b = text1_->cursorRect(to);
    // A word on one line spans from its start rectangle to its end; a selection across lines uses
    // only the line where it ends.
    const QRect r = a.top() == b.top() ? a.united(b) : b;
    const QRect global(text1_->viewport()->mapToGlobal(r.topLeft()), r.size());
    if (popup_) {
        // Only one pop-up is shown at a time: an open one is closed first.
        popup_->close();
    }
    popup_ = new WordPopup(ctx_, word, this);
    // The word book keeps the sentence the word stood in, and the book and page.
    const QTextBlock block = from.block();
    popup_->setCollecting(
        sentenceAround(block.text(), from.position() - block.position(), to.position() - block.position()),
        QStringLiteral("%1 第%2页").arg(QFile::decodeName(book_ ? book_->nativePath() : QByteArray()).section(u'/', -1)).arg(page_ + 1));
    popup_->showBeside(global);
}

void EbookPanel::askFontSize() {
    using V = FontSizeAnswer::Verdict;
    // The box comes back after each refused answer, until a size is accepted or the box is
    // cancelled.
    for (;;) {
        const std::optional<QString> answer =
            ctx_.dialogs->inputBox(this, kSizeTitle, kSizePrompt, QString());
        // A closed box gives no answer and counts as a cancel; an empty answer does too, inside
        // checkFontSize.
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
    // An invalid colour is treated like a cancel.
    if (!c || !c->isValid()) {
        return;  // cancelled: the colours stay
    }
    // The volume list keeps its colour; the folder list, the file list and the pane take the new
    // one, each with readable text.
    setListColors(dir1_, *c);
    setListColors(file1_, *c);
    setListColors(text1_, *c);
}

}  // namespace worvel
