/*
 * The English–Chinese page. It places its controls at twips positions, looks a typed word up in
 * the user's dictionary without freezing the window, and fills three browsers from data files:
 * phrases, the 900 sentences by category, and common sentences searched by text. A user who logs
 * in can append a word to the dictionary. The constructor builds the lookup row, then the
 * browsers, then the adding row, then sets the tab order and loads the data. The flag busy_ turns
 * away lookUp, logIn and addWord while one of them waits for a worker. The first captionRows_ rows
 * of combo1_ are captions, and the rows counted from there are results, with the suggestions
 * first.
 */
#include "englishchinesepanel.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QShortcut>
#include <QThread>
#include <memory>

#include "addwords.h"
#include "appcontext.h"
#include "art.h"
#include "colors.h"
#include "dialogs.h"
#include "dictionarysearch.h"
#include "fileproblems.h"
#include "fonts.h"
#include "learner.h"
#include "lookuphistory.h"
#include "offthread.h"
#include "panelhost.h"
#include "panelparts.h"
#include "pbkdf2.h"
#include "picturebutton.h"
#include "pressbutton.h"
#include "pronouncebutton.h"
#include "wordbookbutton.h"
#include "resultrows.h"
#include "twips.h"
#include "wordanswer.h"
#include "wordphonetic.h"

namespace worvel {

namespace {

// The dictionary is opened with userFileToRead for lookups and userFileToWrite for adding; the
// three files below come from dataFile.
const QString kDictionary = QStringLiteral("tmai.bat");
const QString kPhrases = QStringLiteral("rich.bat");
const QString kSentences = QStringLiteral("900.bat");
const QString kCommonSentences = QStringLiteral("1qian.bat");

// This is combo1_'s edit text before the first lookup; every lookup replaces it with
// kSimilarAfterLookup.
const QString kSimilarAtStart = QStringLiteral("单击查看相近词");
const QString kSimilarAfterLookup = QStringLiteral("单击查看相近词组");
const QString kEnterWord = QStringLiteral("请输入要查询的单词或词组");
const QString kNotFound = QStringLiteral("未查询到，由于本程序收集单词不够或您输入有误");
const QString kSearchPlaceholder = QStringLiteral("可直接输入中文或英文");
const QString kEnterSearch = QStringLiteral("请输入查询的字符或单词");
const QString kNoRight = QStringLiteral("您无权进行添加单词/词组");
const QString kInputError = QStringLiteral("输入错误");
const QString kExists = QStringLiteral("该单词已经存在");
const QString kAdded = QStringLiteral("添加成功");
const QString kOneLine =
    QStringLiteral("单词/词组和解释都只能是一行，不能含有换行符，单词没有添加。");
const QString kNotAdded = QStringLiteral("单词没有添加。");
const QString kChineseEnglish = QStringLiteral("汉英查询");

const QColor kBlue = designColor(0x00FF0000);
// The design's red, darkened just enough to read on the background picture.
const QColor kRed = legibleOn(designColor(0x000000FF), art::backgroundTone());
const QColor kLightBlue = designColor(0x00FF8080);
const QColor kDarkRed = designColor(0x00404080);
// System colours follow the running palette, so they are looked up late.
QColor highlight() {
    return designColor(0x8000000D);
}
QColor buttonShadow() {
    return designColor(0x80000010);
}

// 登录 and 添加 share one picture.
QIcon addPicture() {
    return QIcon(QStringLiteral(":/wordtools/btn-addword.svg"));
}

// Every Hei face here is bold; song is bold unless told otherwise, as for the Combo5 list.
QFont hei(double pt) {
    return designFont(QStringLiteral("黑体"), pt, true);
}
QFont song(double pt, bool bold = true) {
    return designFont(QStringLiteral("宋体"), pt, bold);
}

// Every divider on the page is drawn in kBlue with width 3; a vertical one has equal x values.
LineControl* blueLine(QWidget* parent, const QString& name, double x1, double y1, double x2,
                      double y2) {
    return new LineControl(name, x1, y1, x2, y2, 3, kBlue, parent);
}

}  // namespace

EnglishChinesePanel::EnglishChinesePanel(AppContext& ctx, QWidget* parent)
    : Panel(QStringLiteral("Form1"), QStringLiteral("英汉查询页"), parent), ctx_(ctx) {
    // objectName and windowTitle were set by the Panel constructor just above, so the look takes
    // the page's own name and title.
    applyPanelLook(this, {objectName(), windowTitle(), kClientWidth, kClientHeight, false, false});
    buildLookup();
    buildBrowsers();
    buildAdding();
    // orderTabs runs only after all three builders, because it links widgets that each of them
    // creates.
    orderTabs();
    text1_->setFocus();
    load();
}

void EnglishChinesePanel::buildLookup() {
    makeCaption(this, QStringLiteral("Label1"), 120, 120, hei(15), kBlue, QStringLiteral("查询:"));
    // The rectangle is left, top, width and height in twips, like the other boxes on this page.
    text1_ = makeTextBox(this, QStringLiteral("Text1"), {960, 120, 9255, 375}, highlight());
    // The filter clears this box on a left-click release; see eventFilter.
    text1_->installEventFilter(this);
    // Enter looks up with the focus left in the box and the word selected,
    // so the next word can be typed at once and no key goes to go→.
    connect(text1_, &QLineEdit::returnPressed, this, [this] {
        // The text is selected before go→ is pressed, so the selection is already there when
        // lookUp checks whether the word is unchanged.
        text1_->selectAll();
        pressButtonKeepingFocus(command1_);
    });
    // ↑/↓ and the box's menu reach the words looked up before.
    new LookupHistoryBox(ctx_.learner, *ctx_.dialogs, text1_, [this](const QString& word) {
        // A word taken from the history goes into the box and presses go→, so it runs through
        // lookUp exactly like a typed word.
        text1_->setText(word);
        pressButton(command1_);
    });
    command1_ = makeButton(this, QStringLiteral("Command1"), QStringLiteral("go→"),
                           {10320, 120, 735, 375}, song(9), buttonShadow());
    connect(command1_, &QAbstractButton::clicked, this, &EnglishChinesePanel::lookUp);
    command4_ = makeButton(this, QStringLiteral("Command4"), QStringLiteral("立即转换到汉英查询"),
                           {11160, 120, 1935, 375}, song(9), buttonShadow());
    connect(command4_, &QAbstractButton::clicked, this, &EnglishChinesePanel::switchToChinese);

    makeCaption(this, QStringLiteral("Label3"), 120, 840, hei(15), kBlue, QStringLiteral("解释："));
    // Long explanations stop at the window's edge; the whole one is in a tip.
    label2_ = makeLabel<ElidingLabel>(this, QStringLiteral("Label2"), 1080, 840, song(14.25), kRed);
    // 发音 sits in the free space at the right end of the explanation's row;
    // the explanation elides before it, the IPA goes under it.
    constexpr double kSpeakLeft = 12360, kBookLeft = kSpeakLeft - 1035;
    // The explanation ends 60 twips before 加入生词本: 12360 − 1035 = 11325, and 11325 − 1080 − 60 =
    // 10185 twips of room.
    label2_->setMaxWidthTwips(kBookLeft - 1080 - 60);
    speak_ = new PronounceButton(
        ctx_, [this] { return lastWord_; }, this);
    speak_->setObjectName(QStringLiteral("CommandSpeak"));
    setTwipsGeometry(speak_, kSpeakLeft, 780, 975, 600);
    speak_->setFont(song(9));
    speak_->setBackColor(buttonShadow());
    setTextColor(speak_, Qt::white);
    // label24_ and label25_ start at the same spot; showWordInfo moves label25_ to the right of
    // whatever phonetic text label24_ ends up with.
    label24_ = makeLabel<ElidingLabel>(this, QStringLiteral("Label24"), 1080, 1150,
                                       designFont(QStringLiteral("DejaVu Sans"), 10.5), kDarkRed);
    label24_->setMaxWidthTwips(kBookLeft - 1080 - 60);
    // Exam tags, Collins stars and the Oxford mark follow the phonetic line.
    label25_ = makeLabel<ElidingLabel>(this, QStringLiteral("Label25"), 1080, 1150,
                                       designFont(QStringLiteral("黑体"), 10.5, false), kBlue);
    connect(speak_, &PronounceButton::voiceChosen, this, &EnglishChinesePanel::showWordInfo);
    // The engine's American transcription can join the line once loaded.
    connect(speak_, &PronounceButton::speechLoaded, this, &EnglishChinesePanel::showWordInfo);
    auto* speakKey = new QShortcut(QKeySequence(QStringLiteral("Ctrl+P")), this);
    connect(speakKey, &QShortcut::activated, speak_, &PronounceButton::pronounce);
    // 加入生词本 (Ctrl+D) left of 发音: the word looked up, as the dictionary has it.
    auto* book = new WordBookButton(
        ctx_, [this] { return wordFromDictionary(ctx_, infoKey_, QStringLiteral("英汉查询")); }, this);
    setTwipsGeometry(book, kBookLeft, 780, 975, 600);
    book->setFont(song(9));
    book->setBackColor(buttonShadow());
    setTextColor(book, Qt::white);

    makeCaption(this, QStringLiteral("Label5"), 120, 1440, hei(15), kBlue,
                QStringLiteral("近似词："));
    // The result model lets combo1_ take the ResultRows that showRows hands it.
    combo1_ = makeCombo(this, QStringLiteral("Combo1"), {1200, 1440, 12135, 405}, highlight(),
                        kLightBlue, hei(14.25));
    useResultModel(combo1_);
    combo1_->setEditText(kSimilarAtStart);
    connect(combo1_, &QComboBox::activated, this, &EnglishChinesePanel::similarChosen);
    // ↑/↓ on the closed list browse it (suggestions included) without
    // looking anything up; choosing from the open list looks up.
    combo1_->installEventFilter(this);
    combo1_->lineEdit()->installEventFilter(this);
    // label7_ holds the position of the selected result and label6_ holds "/n个". keepCountInside
    // moves both together.
    label7_ = makeLabel(this, QStringLiteral("Label7"), 12600, 1920, hei(12), kRed);
    label6_ = makeCaption(this, QStringLiteral("Label6"), 12840, 1920, hei(12), kBlue,
                          QStringLiteral("个"));
}

void EnglishChinesePanel::buildBrowsers() {
    makeCaption(this, QStringLiteral("Label4"), 120, 2280, hei(15), kBlue,
                QStringLiteral("日常生活词组:"));
    combo2_ = makeCombo(this, QStringLiteral("Combo2"), {2160, 2280, 11175, 405}, highlight(),
                        kLightBlue, hei(14.25));
    connect(combo2_, &QComboBox::activated, this, &EnglishChinesePanel::phraseClicked);
    // label9_ shows "n/" and label8_ the total, so together they read "2/460". load replaces the
    // 460.
    label9_ = makeLabel(this, QStringLiteral("Label9"), 12360, 2760, hei(12), kRed);
    label8_ = makeCaption(this, QStringLiteral("Label8"), 12840, 2760, hei(12), kBlue,
                          QStringLiteral("460"));
    // The line spans 13440 twips, the client width of 13425 rounded up.
    blueLine(this, QStringLiteral("Line1"), 0, 3120, 13440, 3120);

    makeCaption(this, QStringLiteral("Label10"), 120, 3240, hei(14.25), kBlue,
                QStringLiteral("疯狂英语900句"));
    makeCaption(this, QStringLiteral("Label11"), 120, 3600, hei(14.25), kBlue,
                QStringLiteral("关于:"));
    combo3_ = makeCombo(this, QStringLiteral("Combo3"), {1080, 3600, 10215, 405}, highlight(),
                        kLightBlue, hei(14.25));
    connect(combo3_, &QComboBox::activated, this, &EnglishChinesePanel::categoryClicked);
    makeCaption(this, QStringLiteral("Label12"), 11400, 3720, hei(14.25), kBlue,
                QStringLiteral("类    第"));
    label13_ = makeLabel(this, QStringLiteral("Label13"), 12720, 3720, hei(14.25), kRed);
    combo4_ = makeCombo(this, QStringLiteral("Combo4"), {1080, 4080, 12255, 330}, highlight(),
                        kLightBlue, hei(10.5));
    combo4_->setEditText(QStringLiteral("单击向下箭头查看内容"));
    blueLine(this, QStringLiteral("Line2"), 0, 4560, 13440, 4560);

    makeCaption(this, QStringLiteral("Label14"), 120, 4680, hei(14.25), kBlue,
                QStringLiteral("常用英语语句查询："));
    text2_ = makeTextBox(this, QStringLiteral("Text2"), {2760, 4680, 4575, 375}, highlight());
    // The hint is real text, not a placeholder; the click filter installed next clears it.
    text2_->setText(kSearchPlaceholder);
    text2_->installEventFilter(this);
    connect(text2_, &QLineEdit::returnPressed, this, [this] { pressButton(command2_); });
    command2_ = makeButton(this, QStringLiteral("Command2"), QStringLiteral("查询"),
                           {7560, 4680, 975, 375}, QApplication::font(), buttonShadow());
    connect(command2_, &QAbstractButton::clicked, this, &EnglishChinesePanel::searchSentences);
    combo5_ = makeCombo(this, QStringLiteral("Combo5"), {120, 5160, 13215, 330}, highlight(),
                        designColor(0x8000000E), song(10.5, false));
    useResultModel(combo5_);
    connect(combo5_, &QComboBox::activated, this, &EnglishChinesePanel::resultClicked);
    label18_ = makeLabel(this, QStringLiteral("Label18"), 9600, 5640, hei(14.25), kRed);
    makeCaption(this, QStringLiteral("Label15"), 11040, 5640, hei(14.25), kBlue,
                QStringLiteral("共查询到："));
    label17_ = makeLabel(this, QStringLiteral("Label17"), 12360, 5640, hei(14.25), kRed);
    makeCaption(this, QStringLiteral("Label16"), 12840, 5640, hei(14.25), kBlue,
                QStringLiteral("条"));
    blueLine(this, QStringLiteral("Line3"), 0, 6240, 13440, 6240);
}

void EnglishChinesePanel::buildAdding() {
    auto* label23 = new QLabel(QStringLiteral("单词/词组的添加"), this);
    label23->setObjectName(QStringLiteral("Label23"));
    label23->setWordWrap(true);
    label23->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The caption breaks after "单词/词组" and keeps clear of the divider
    // (Line5 at 1080): the face is made just small enough for that.
    constexpr double kDividerGap = 60;
    // room is 1080 − 120 − 60 = 900 twips. The Hei face is shrunk until "单词/词组" fits in it, so
    // word wrap breaks right after that.
    const int room = twipsToPx(1080 - 120 - kDividerGap);
    label23->setFont(fitFontToWidth(hei(12), QStringLiteral("单词/词组"), room));
    setTextColor(label23, kBlue);
    setTwipsGeometry(label23, 120, 6360, 1080 - 120 - kDividerGap, 735);
    blueLine(this, QStringLiteral("Line5"), 1080, 6240, 1080, 7320);

    makeCaption(this, QStringLiteral("Label19"), 1320, 6360, hei(12), kBlue,
                QStringLiteral("用户名："));
    text3_ = makeTextBox(this, QStringLiteral("Text3"), {2280, 6360, 2775, 375}, highlight());
    makeCaption(this, QStringLiteral("Label20"), 1320, 6840, hei(12), kBlue,
                QStringLiteral("密 码："));
    text4_ = makeTextBox(this, QStringLiteral("Text4"), {2280, 6840, 2775, 375}, highlight());
    text4_->setEchoMode(QLineEdit::Password);
    text4_->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));  // '*'
    // Enter in the password box presses 登录.
    connect(text4_, &QLineEdit::returnPressed, this, [this] { pressButton(command5_); });
    command5_ = makeButton(this, QStringLiteral("Command5"), QStringLiteral("登录"),
                           {5160, 6360, 975, 855}, song(9), buttonShadow(), addPicture());
    connect(command5_, &QAbstractButton::clicked, this, &EnglishChinesePanel::logIn);

    label21_ = makeCaption(this, QStringLiteral("Label21"), 6240, 6360, hei(14.25), kBlue,
                           QStringLiteral("单词/词组："));
    text5_ = makeTextBox(this, QStringLiteral("Text5"), {7800, 6360, 3015, 375}, highlight());
    label22_ = makeCaption(this, QStringLiteral("Label22"), 6480, 6840, hei(14.25), kBlue,
                           QStringLiteral("解 释："));
    text6_ = makeTextBox(this, QStringLiteral("Text6"), {7800, 6840, 3015, 375}, highlight());
    connect(text6_, &QLineEdit::returnPressed, this, [this] { pressButton(command6_); });
    command6_ = makeButton(this, QStringLiteral("Command6"), QStringLiteral("添加"),
                           {10920, 6360, 975, 855}, song(9), buttonShadow(), addPicture());
    connect(command6_, &QAbstractButton::clicked, this, &EnglishChinesePanel::addWord);
    // The word and explanation boxes stay hidden until logIn gets Login::Granted.
    showAddControls(false);

    blueLine(this, QStringLiteral("Line4"), 12000, 6240, 12000, 7320);
    command3_ = makeButton(this, QStringLiteral("Command3"), QStringLiteral("关闭"),
                           {12360, 6360, 975, 855}, song(9), kDarkRed, art::buttonPicture("exit"));
    connect(command3_, &QAbstractButton::clicked, this, &QWidget::close);
    blueLine(this, QStringLiteral("Line6"), 0, 7320, 13440, 7320);
}

void EnglishChinesePanel::orderTabs() {
    // There are 17 widgets in focus order. command4_ comes last even though it sits at the top
    // right.
    const QList<QWidget*> order = {text1_,    command1_, combo1_, combo2_,   combo3_,  combo4_,
                                   text2_,    command2_, combo5_, command3_, text3_,   text4_,
                                   command5_, text5_,    text6_,  command6_, command4_};
    // Each call links one widget to the next, so 17 widgets take 16 calls.
    for (qsizetype i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(order[i - 1], order[i]);
    }
}

void EnglishChinesePanel::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    art::paintBackground(p, size(), e->rect());
}

bool EnglishChinesePanel::eventFilter(QObject* watched, QEvent* event) {
    // Filters are installed on text1_ before combo1_ exists, so events can reach here while
    // combo1_ is still null.
    if (combo1_ && (watched == combo1_ || watched == combo1_->lineEdit()) &&
        event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const int step = key == Qt::Key_Down ? 1 : key == Qt::Key_Up ? -1 : 0;
        // Alt is left alone so Alt+↓ still opens the list. With no rows beyond the captions, the
        // combo handles the key itself.
        if (step != 0 && combo1_->count() > captionRows_ &&
            !(static_cast<QKeyEvent*>(event)->modifiers() & Qt::AltModifier)) {
            // For example, with one caption row, four rows and the caption row selected, ↓ goes to
            // row 1. At row 3, ↓ stays at 3, and ↑ never goes back above row 1.
            const int to =
                qBound(captionRows_, combo1_->currentIndex() + step, combo1_->count() - 1);
            if (to != combo1_->currentIndex()) {
                selectItem(combo1_, to);
                similarClicked();
            }
            // The key is eaten even when nothing moved, so the combo's own handling cannot step
            // into the caption rows.
            return true;
        }
    }
    // A click into the query box or the search box empties it, also one
    // that only places the cursor.
    if ((watched == text1_ || watched == text2_) && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // The event is not consumed, so the line edit still gets the release after it has been
        // emptied.
        static_cast<QLineEdit*>(watched)->clear();
    }
    return Panel::eventFilter(watched, event);
}

void EnglishChinesePanel::tell(const QList<ReadReport>& reports) {
    tellReadProblems(*ctx_.dialogs, this, reports);
}

// --- word lookup -------------------------------------------------------------

void EnglishChinesePanel::lookUp() {
    if (busy_) {
        return;
    }
    // All state of the previous lookup is dropped before the query is read. showWordInfo with an
    // empty infoKey_ blanks the phonetic and marks lines.
    clearList(combo1_);
    captionRows_ = 0;
    suggestions_.clear();
    combo1_->setEditText(kSimilarAfterLookup);
    label2_->setCaptionText(QString());
    const QString query = text1_->text();
    lastWord_ = query;
    infoKey_.clear();
    showWordInfo();
    // An empty query is not looked up; combo1_ stays empty and label6_ then reads "/0个".
    if (query.isEmpty()) {
        ctx_.dialogs->hint(this, kEnterWord, BoxIcon::Critical);
    } else {
        // The first lookup on a new or changed dictionary indexes it; the
        // first misspelled one loads the speller.
        const QString path = ctx_.userFileToRead(kDictionary);
        WordAnswer found;
        busy_ = true;
        // When runWithoutFreezing returns false, the method ends at once and nothing after it
        // touches the page.
        if (!runWithoutFreezing(this, [&] { found = answerWord(path, query); })) {
            return;
        }
        busy_ = false;
        for (const Suggestion& s : found.suggestions) {
            suggestions_ << s.key;
        }
        // similarRows reports how many caption rows it put first; showRows and every later row
        // number rely on that count.
        ResultRows rows = similarRows(found, &captionRows_);
        showRows(combo1_, std::move(rows), captionRows_);
        // What was done to the query comes first, where it cannot be elided.
        const QString& explanation = found.matches.explanation;
        // For example, a how of "X" and an explanation of "Y" give "（X）Y". An empty explanation
        // leaves the caption empty even when how is set, so the not-found hint follows.
        label2_->setCaptionText(found.how.isEmpty() || explanation.isEmpty()
                                    ? explanation
                                    : QStringLiteral("（%1）%2").arg(found.how, explanation));
        tell({found.matches.report});
        if (label2_->text().isEmpty()) {
            ctx_.dialogs->hint(this, kNotFound, BoxIcon::Critical);
        } else {
            // After a hit, 发音 and 加入生词本 use the key as found rather than what was typed, and the
            // learner records that key.
            lastWord_ = found.key;
            infoKey_ = found.key;
            showWordInfo();
            if (ctx_.learner) {
                ctx_.learner->recordLookup(this, found.key);
            }
        }
    }
    // Caption rows are not counted: seven rows with two caption rows give "/5个".
    setCaption(label6_, QStringLiteral("/%1个").arg(combo1_->count() - captionRows_));
    keepCountInside();
    if (combo1_->count() > 0) {
        // Over suggestions the caption shows: "您要找的是不是：".
        selectItem(combo1_, 0);
        similarClicked();
    }
    // Still the word looked up (nothing typed meanwhile): selected, so the
    // next key replaces it.
    if (text1_->hasFocus() && text1_->text() == query) {
        text1_->selectAll();
    }
}

void EnglishChinesePanel::showWordInfo() {
    // kSpeakLeft here is 11325, the same as kBookLeft in buildLookup, so the marks also stop 60
    // twips before 加入生词本.
    constexpr double kLeft = 1080, kTop = 1150, kSpeakLeft = 12360 - 1035, kGap = 240;
    const WordDescription d = describeWord(ctx_, infoKey_);
    label24_->setCaptionText(d.phonetic);
    // Without a phonetic the marks start at 1080. Otherwise they start 240 twips past the phonetic
    // label's current width.
    const double left =
        d.phonetic.isEmpty() ? kLeft : kLeft + pxToTwips(label24_->width()) + kGap;
    moveTwips(label25_, left, kTop);
    // A phonetic long enough to pass the limit leaves the marks a width of zero rather than a
    // negative one.
    label25_->setMaxWidthTwips(qMax(0.0, kSpeakLeft - 60 - left));
    label25_->setCaptionText(d.marks);
    label25_->setToolTip(d.marksTip);
}

void EnglishChinesePanel::keepCountInside() {
    // A count of three digits or more would run off the window's edge: the
    // position and the count then move left together, just enough.
    constexpr double kPositionLeft = 12600, kCountLeft = 12840, kTop = 1920;
    // This is how far label6_'s right edge, plus a 2 px margin, passes the page's width. It is
    // zero when the count fits; 30 px over moves both labels left by pxToTwips(30).
    const double overflow =
        pxToTwips(qMax(0, twipsToPx(kCountLeft) + label6_->width() - width() + 2));
    moveTwips(label7_, kPositionLeft - overflow, kTop);
    moveTwips(label6_, kCountLeft - overflow, kTop);
}

void EnglishChinesePanel::similarClicked() {
    // Row numbers count from the first result; a caption row gives a negative row and an empty
    // position.
    const int row = combo1_->currentIndex() - captionRows_;
    setCaption(label7_, row < 0 ? QString() : QString::number(row + 1));
}

void EnglishChinesePanel::similarChosen(int index) {
    similarClicked();
    // A suggestion is looked up at once.
    const int row = index - captionRows_;
    // Only rows inside the suggestions, which come first after the captions, start a new lookup;
    // other rows only update the position.
    if (row >= 0 && row < suggestions_.size()) {
        text1_->setText(suggestions_[row]);
        pressButton(command1_);
    }
}

void EnglishChinesePanel::switchToChinese() {
    // Without a host the button does nothing.
    if (ctx_.host) {
        ctx_.host->pressHubButton(kChineseEnglish);
    }
}

// --- phrases and sentences ---------------------------------------------------

void EnglishChinesePanel::load() {
    // Read problems from all the files are collected and told once, after both lists are filled.
    QList<ReadReport> problems;
    const ReadLines phrases = readPhrases(ctx_.dataFile(kPhrases));
    problems << phrases.report;
    appendItems(combo2_, phrases.lines);
    // With two or more phrases the second one is selected, and label9_ reads "2/".
    if (combo2_->count() >= 2) {
        selectItem(combo2_, 1);
        phraseClicked();
    }
    setCaption(label8_, QString::number(combo2_->count()));

    const ReadLines titles = readCategoryTitles(ctx_.dataFile(kSentences));
    problems << titles.report;
    appendItems(combo3_, titles.lines);
    // The first category is selected and its sentences are loaded; their read report joins the
    // others.
    if (combo3_->count() >= 1) {
        selectItem(combo3_, 0);
        problems << fillSentences();
    }
    tell(problems);
}

void EnglishChinesePanel::phraseClicked() {
    setCaption(label9_, QString::number(combo2_->currentIndex() + 1) + u'/');
}

void EnglishChinesePanel::categoryClicked() {
    tell({fillSentences()});
}

ReadReport EnglishChinesePanel::fillSentences() {
    clearList(combo4_);
    // For example, the third category gives "3类".
    setCaption(label13_, QString::number(combo3_->currentIndex() + 1) + u'类');
    // Sentences are found by the category's title text, not by its index.
    const ReadLines sentences = loadCategory(ctx_.dataFile(kSentences), combo3_->currentText());
    // Nothing is selected and the text field stays empty.
    appendItems(combo4_, sentences.lines);
    return sentences.report;
}

void EnglishChinesePanel::searchSentences() {
    const QString text = text2_->text();
    if (text.isEmpty()) {
        ctx_.dialogs->hint(this, kEnterSearch, BoxIcon::Critical);
        return;
    }
    clearList(combo5_);
    const ReadLines found =
        findLinesContaining(ctx_.dataFile(kCommonSentences), text, LatinCase::Ignored);
    showRows(combo5_, ResultRows(found.lines));
    // With more than one row the second is selected, as with the phrases.
    if (combo5_->count() > 1) {
        selectItem(combo5_, 1);
        resultClicked();
    }
    setCaption(label17_, QString::number(combo5_->count()));
    // This must run after label17_ has its new text, because the shift depends on the label's
    // width.
    keepResultCountClear();
    tell({found.report});
}

void EnglishChinesePanel::keepResultCountClear() {
    // A count of four digits would run into 条: it moves left just enough,
    // and 共查询到： with it.
    constexpr double kCaptionLeft = 11040, kCountLeft = 12360, kTop = 5640;
    placeBefore(label17_, kCountLeft, kTop, findChild<QWidget*>(QStringLiteral("Label16")));
    if (auto* caption = findChild<QWidget*>(QStringLiteral("Label15"))) {
        // 共查询到： shifts by exactly as much as label17_ moved. If label17_ now starts at 12200, the
        // caption moves 160 twips, to 10880.
        moveTwips(caption, kCaptionLeft - (kCountLeft - twipsLeft(label17_)), kTop);
    }
}

void EnglishChinesePanel::resultClicked() {
    setCaption(label18_, QStringLiteral("第 %1 条").arg(combo5_->currentIndex() + 1));
}

// --- adding words --------------------------------------------------------------

void EnglishChinesePanel::showAddControls(bool shown) {
    // Only the word and explanation boxes, their captions and 添加 are toggled; the user name,
    // password and 登录 always stay visible.
    for (QWidget* w : {static_cast<QWidget*>(label21_), static_cast<QWidget*>(label22_),
                       static_cast<QWidget*>(text6_), static_cast<QWidget*>(text5_),
                       static_cast<QWidget*>(command6_)}) {
        w->setVisible(shown);
    }
}

Login EnglishChinesePanel::checkWithoutFreezing(const QString& user, const QString& password) {
    // The hash takes a good part of a second: it runs on a worker while the
    // window goes on painting; clicks and keys wait until the answer is in.
    const Credentials stored =
        loadCredentials(QFileInfo(ctx_.userFileToRead(kCredentialsFile)).path());
    Login outcome = Login::WrongPassword;
    QEventLoop wait;
    std::unique_ptr<QThread> worker(
        QThread::create([&] { outcome = checkLogin(stored, user, password); }));
    // The queued quit is posted to the loop's thread, so it still ends the loop even if the worker
    // finishes before exec starts.
    connect(worker.get(), &QThread::finished, &wait, &QEventLoop::quit, Qt::QueuedConnection);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    worker->start();
    // Paint and timer events keep running, while clicks and keys are held back until the loop
    // ends.
    wait.exec(QEventLoop::ExcludeUserInputEvents);
    // The thread is waited for to the very end before the unique_ptr destroys the QThread object.
    worker->wait();
    QApplication::restoreOverrideCursor();
    return outcome;
}

void EnglishChinesePanel::logIn() {
    if (busy_) {
        return;
    }
    busy_ = true;
    // The window manager may close the page while the answer is awaited.
    const QPointer<EnglishChinesePanel> alive(this);
    const Login outcome = checkWithoutFreezing(text3_->text(), text4_->text());
    // The page is gone, so no member may be touched, not even busy_.
    if (!alive) {
        return;
    }
    busy_ = false;
    switch (outcome) {
        case Login::WrongUser:
            ctx_.dialogs->hint(this, kNoRight, BoxIcon::Critical);
            text3_->clear();
            text4_->clear();
            break;
        // A wrong password shows nothing and keeps both boxes as typed.
        case Login::WrongPassword:
            break;
        case Login::Granted:
            showAddControls(true);
            break;
        case Login::Unavailable:
            // cryptoLoadError supplies the reason that goes into the message.
            ctx_.dialogs->hint(this,
                               QStringLiteral("无法核对密码：没能载入 OpenSSL 的 libcrypto（%1）。")
                                   .arg(cryptoLoadError()),
                               BoxIcon::Critical);
            break;
    }
}

void EnglishChinesePanel::addWord() {
    if (busy_) {
        return;
    }
    // The duplicate check reads the whole dictionary, and the first word
    // added to a read-only program folder copies it for the user.
    const QString key = text5_->text(), explanation = text6_->text();
    AddResult result{AddOutcome::InputError, {}};
    QString path, notWritable;
    busy_ = true;
    if (!runWithoutFreezing(this, [&] {
            // If notWritable comes back non-empty, addEntry is skipped, and the default result is
            // never read because that case returns below.
            path = ctx_.userFileToWrite(kDictionary, &notWritable);
            if (notWritable.isEmpty()) {
                result = addEntry(path, key, explanation);
            }
        })) {
        return;
    }
    busy_ = false;
    if (!notWritable.isEmpty()) {
        ctx_.dialogs->hint(this, notWritable + u'\n' + kNotAdded, BoxIcon::Critical);
        // After a folder that cannot be written, the add controls are hidden, so adding needs a
        // new 登录.
        showAddControls(false);
        return;
    }
    const QString file = QDir::toNativeSeparators(path);
    // An Unchecked report is not told separately here; it goes into that case's own hint.
    if (result.outcome != AddOutcome::Unchecked) {
        tell({result.report});
    }
    switch (result.outcome) {
        case AddOutcome::InputError:
            ctx_.dialogs->hint(this, kInputError, BoxIcon::Critical);
            break;
        case AddOutcome::LineBreak:
            ctx_.dialogs->hint(this, kOneLine, BoxIcon::Critical);
            break;
        case AddOutcome::Exists:
            ctx_.dialogs->hint(this, kExists, BoxIcon::Information);
            break;
        case AddOutcome::Added:
            ctx_.dialogs->hint(this, kAdded, BoxIcon::Information);
            // Only the login boxes are cleared; the word and explanation stay typed.
            text3_->clear();
            text4_->clear();
            break;
        case AddOutcome::Unchecked:
            ctx_.dialogs->hint(this, readProblemText({result.report}) + u'\n' + kNotAdded,
                               BoxIcon::Critical);
            break;
        case AddOutcome::Busy:
            ctx_.dialogs->hint(
                this,
                QStringLiteral("另一个程序正在向数据文件 %1 添加单词，请稍后再试；单词没有添加。")
                    .arg(file),
                BoxIcon::Critical);
            break;
        case AddOutcome::WriteFailed:
            ctx_.dialogs->hint(
                this, QStringLiteral("无法写入数据文件 %1，单词没有添加，文件保持原样。").arg(file),
                BoxIcon::Critical);
            break;
        case AddOutcome::Damaged:
            ctx_.dialogs->hint(this,
                               QStringLiteral("写入数据文件 %1 失败，也没能把它恢复原样：文件末尾"
                                              "可能留有不完整的词条，请检查。")
                                   .arg(file),
                               BoxIcon::Critical);
            break;
    }
    // Every outcome ends with the add controls hidden, so each addition needs a fresh 登录.
    showAddControls(false);
}

}  // namespace worvel
