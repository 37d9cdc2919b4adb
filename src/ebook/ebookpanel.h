#pragma once
// The e-book reader (Form4): volume, folder and file lists linked to each
// other, a reading pane that shows a chosen text file with its lines run
// together, and buttons for the font size and the background colour. It
// reads files only; nothing is saved and nothing outlives the panel.

#include "panel.h"

class QLabel;
class QPlainTextEdit;
class QProgressBar;

namespace worvel {

struct AppContext;
class FileList;
class FolderList;
class PictureButton;
class VolumeList;

class EbookPanel : public Panel {
    Q_OBJECT
public:
    explicit EbookPanel(AppContext& ctx, QWidget* parent = nullptr);

    static constexpr double kClientWidth = 13425, kClientHeight = 7425;

    // The progress value in single precision (the bar shows it rounded).
    float progressValue() const { return progress_; }

public slots:
    void open();             // Command1
    void browse();           // Command2
    void askFontSize();      // Command3
    void chooseBackColor();  // Command5

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void volumeChosen(const QString& root);
    void folderChanged(const QString& path);
    // Runs the line loading; false when the file could not be read at all.
    bool load(const QString& path);
    void setProgress(float value);
    void hint(const QString& text);

    AppContext& ctx_;
    float progress_ = 0;

    VolumeList* drive1_ = nullptr;
    FolderList* dir1_ = nullptr;
    FileList* file1_ = nullptr;
    QPlainTextEdit* text1_ = nullptr;
    QProgressBar* progressBar1_ = nullptr;
    QLabel* label1_ = nullptr;  // hidden: the name last chosen with browse
    QLabel* label2_ = nullptr;  // status line
};

}  // namespace worvel
