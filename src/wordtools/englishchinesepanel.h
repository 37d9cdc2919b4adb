#pragma once
// The English–Chinese page (Form1): word lookup, daily-life phrases, the 900
// sentences by category, the common-sentence search and the adding of words.
// The rules live in wordlists, dictionarysearch and addwords; this class
// wires the controls to them and shows the results.

#include "addwords.h"
#include "panel.h"
#include "wordlists.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace worvel {

struct AppContext;
class ElidingLabel;
class PictureButton;
class PronounceButton;

class EnglishChinesePanel : public Panel {
    Q_OBJECT
public:
    explicit EnglishChinesePanel(AppContext& ctx, QWidget* parent = nullptr);

    static constexpr double kClientWidth = 13455, kClientHeight = 7455;

public slots:
    // The handlers, public so that tests can run them directly.
    void lookUp();           // go→
    void similarClicked();   // Combo1
    void phraseClicked();    // Combo2
    void categoryClicked();  // Combo3
    void searchSentences();  // 查询
    void resultClicked();    // Combo5
    void logIn();            // 登录
    void addWord();          // 添加
    void switchToChinese();  // 立即转换到汉英查询
    // The phonetic line and marks of the key found last, in the voice
    // chosen now (also when the voice changes).
    void showWordInfo();

    // Combo1 chosen by the user: a suggestion is looked up at once.
    void similarChosen(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void buildLookup();
    void buildBrowsers();
    void buildAdding();
    void orderTabs();
    void load();
    ReadReport fillSentences();
    void keepCountInside();
    void keepResultCountClear();
    void showAddControls(bool shown);
    void tell(const QList<ReadReport>& reports);
    Login checkWithoutFreezing(const QString& user, const QString& password);

    AppContext& ctx_;

    QLineEdit* text1_ = nullptr;         // query
    PictureButton* command1_ = nullptr;  // go→
    PictureButton* command4_ = nullptr;  // 立即转换到汉英查询
    ElidingLabel* label2_ = nullptr;     // explanation
    PronounceButton* speak_ = nullptr;   // 发音
    ElidingLabel* label24_ = nullptr;    // phonetic line of the word looked up
    ElidingLabel* label25_ = nullptr;    // its exam tags, Collins stars, Oxford 3000
    QString lastWord_;                   // the word 发音 speaks
    QString infoKey_;                    // the key whose information is shown
    QComboBox* combo1_ = nullptr;        // similar words
    QLabel* label7_ = nullptr;           // position of the similar word
    QLabel* label6_ = nullptr;           // "/" + count + "个"
    int captionRows_ = 0;                // "您要找的是不是：" over suggestions
    QStringList suggestions_;            // the keys of the suggestion rows

    QComboBox* combo2_ = nullptr;  // phrases
    QLabel* label9_ = nullptr;     // position + "/"
    QLabel* label8_ = nullptr;     // number of phrases
    QComboBox* combo3_ = nullptr;  // categories
    QLabel* label13_ = nullptr;    // category number + "类"
    QComboBox* combo4_ = nullptr;  // sentences of the category

    QLineEdit* text2_ = nullptr;         // sentence search
    PictureButton* command2_ = nullptr;  // 查询
    QComboBox* combo5_ = nullptr;        // sentence results
    QLabel* label18_ = nullptr;          // "第 n 条"
    QLabel* label17_ = nullptr;          // number of results

    QLineEdit* text3_ = nullptr;         // user name
    QLineEdit* text4_ = nullptr;         // password
    PictureButton* command5_ = nullptr;  // 登录
    QLabel* label21_ = nullptr;
    QLineEdit* text5_ = nullptr;  // new key
    QLabel* label22_ = nullptr;
    QLineEdit* text6_ = nullptr;         // new explanation
    PictureButton* command6_ = nullptr;  // 添加
    PictureButton* command3_ = nullptr;  // 关闭
    bool busy_ = false;                  // a login, lookup or add is under way
};

}  // namespace worvel
