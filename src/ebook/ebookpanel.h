#pragma once
// The e-book reader (Form4): volume, folder and file lists linked to each
// other, a reading pane that shows a chosen text file a page of 248 lines
// at a time, and buttons for the font size and the background colour.
//
// 上一页/下一页 (and PageUp/PageDown at the pane's ends) turn the pages;
// the status beside them says where the reader is. Pages are found by
// reading the book once through: on this thread for a book of a few MiB,
// on a worker for a larger one, while its first pages can already be
// read. The page last shown in each book is remembered (ReadingPlaces)
// and offered when the book is opened again. A double-click on a word, or
// Ctrl+L on a selection, explains it in a pop-up (WordPopup). Books are
// only read: nothing the user types in the pane is saved.

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <atomic>
#include <memory>
#include <optional>

#include "bookloader.h"
#include "panel.h"
#include "readingplaces.h"
#include "wordpopup.h"

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QThread;

namespace worvel {

struct AppContext;
class FileList;
class FolderList;
class PictureButton;
class VolumeList;

class EbookPanel : public Panel {
    Q_OBJECT
public:
    // places: where reading places are kept (tests pass their own).
    explicit EbookPanel(AppContext& ctx, QWidget* parent = nullptr,
                        const QString& placesFile = QString());
    ~EbookPanel() override;

    static constexpr double kClientWidth = 13425, kClientHeight = 7425;
    // Books up to this size are paged through at once on this thread.
    static constexpr qint64 kIndexOnThisThread = 4 * 1024 * 1024;

    // The progress value in single precision (the bar shows it rounded).
    float progressValue() const { return progress_; }
    // The page shown, from 0; -1 before a book is open.
    int pageIndex() const { return page_; }
    // Pages of the open book; -1 while they are still being counted.
    int pageCount() const;
    bool countingPages() const { return indexer_ != nullptr; }
    WordPopup* wordPopup() const { return popup_; }

public slots:
    void open();             // Command1
    void browse();           // Command2
    void askFontSize();      // Command3
    void chooseBackColor();  // Command5
    void previousPage();     // Command6
    void nextPage();         // Command7
    // Explains the selected word, or the word at the cursor (Ctrl+L).
    void lookUpSelection();

protected:
    void paintEvent(QPaintEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void volumeChosen(const QString& root);
    void folderChanged(const QString& path);
    // Runs the first load; false when the file could not be read at all.
    bool load(const QByteArray& nativePath);
    void showPage(int index, bool atBottom);
    void countPages();
    void stopCounting();
    void updatePaging();
    // Offers the remembered place once the pages are counted.
    void offerPlace();
    void setProgress(float value);
    void hint(const QString& text);

    AppContext& ctx_;
    float progress_ = 0;

    std::optional<Book> book_;
    QList<qint64> pages_;  // starts of the pages known so far
    bool pagesComplete_ = false;
    int page_ = -1;
    qint64 pageEnd_ = 0;
    bool offerPending_ = false;
    ReadingPlaces places_;

    QThread* indexer_ = nullptr;
    std::shared_ptr<std::atomic_bool> cancelCount_;
    int countGeneration_ = 0;

    QPointer<WordPopup> popup_;

    VolumeList* drive1_ = nullptr;
    FolderList* dir1_ = nullptr;
    FileList* file1_ = nullptr;
    QPlainTextEdit* text1_ = nullptr;
    QProgressBar* progressBar1_ = nullptr;
    QLabel* label1_ = nullptr;  // hidden: the name last chosen with browse
    QLabel* label2_ = nullptr;  // status line
    QLabel* label3_ = nullptr;  // where the reader is in the book
    PictureButton* command6_ = nullptr;  // 上一页
    PictureButton* command7_ = nullptr;  // 下一页
};

}  // namespace worvel
