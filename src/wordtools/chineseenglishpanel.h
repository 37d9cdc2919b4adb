#pragma once
// The Chinese–English page (Form6): lists every dictionary entry whose
// explanation contains the typed text, with a progress bar while the
// dictionary is read, and a row of buttons that switch panels through the hub.

#include "panel.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;

namespace worvel {

struct AppContext;
class PictureButton;
class PronounceButton;

class ChineseEnglishPanel : public Panel {
    Q_OBJECT
public:
    explicit ChineseEnglishPanel(AppContext& ctx, QWidget* parent = nullptr);

    static constexpr double kClientWidth = 13425, kClientHeight = 7425;

public slots:
    void search();         // go→
    void resultClicked();  // Combo1
    void resultLeft();     // Combo1 lost the focus

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void buildNavigation();
    void showProgress(qint64 entries);

    AppContext& ctx_;

    QLineEdit* text1_ = nullptr;         // query
    PictureButton* command1_ = nullptr;  // go→
    QProgressBar* progress_ = nullptr;   // ProgressBar1
    QLabel* label4_ = nullptr;           // status line
    QComboBox* combo1_ = nullptr;        // results
    PronounceButton* speak_ = nullptr;   // 发音: the key of the selected result
    QLabel* label5_ = nullptr;           // "第 n 条"
    bool busy_ = false;                  // a search is under way
};

}  // namespace worvel
