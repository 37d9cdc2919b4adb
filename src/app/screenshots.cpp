// Renders the splash, the hub and every panel to PNG files, without a
// display: worvel-screenshots OUTPUT_FOLDER [DATA_FOLDER]
// (run with QT_QPA_PLATFORM=offscreen).
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTimer>
#include <QTreeWidget>
#include <cstdio>

#include "appcontext.h"
#include "clock.h"
#include "contrastcheck.h"
#include "dialogs.h"
#include "ebookpanel.h"
#include "hubwindow.h"
#include "learner.h"
#include "panel.h"
#include "panelset.h"
#include "programfolder.h"
#include "randomsource.h"
#include "setupwindow.h"
#include "splashwindow.h"
#include "startup.h"
#include "reviewwindow.h"
#include "wordanswer.h"
#include "wordbookpanel.h"
#include "wordphonetic.h"
#include "textcodec.h"
#include "wordlookup.h"
#include "wordpopup.h"

namespace {

// A few lines of a reading text, as a learner's book file holds them.
const char* const kSampleBook[] = {
    "Chapter One  第一章",
    "Once upon a time there was a small house at the edge of a quiet town. ",
    "从前，在一座安静小镇的边上，有一所小房子。",
    "Every morning the girl who lived there opened her window and read aloud to the birds. ",
    "每天早上，住在那里的女孩都会打开窗户，给小鸟们大声朗读。",
    "She read slowly, word by word, because English was still new to her. ",
    "她读得很慢，一个词一个词地读，因为英语对她来说还很陌生。",
    "\"Practice makes perfect,\" her teacher had told her. ",
    "老师曾对她说：\"熟能生巧。\"",
    "So she practised every day, and every day the words felt a little lighter on her tongue. ",
    "于是她每天练习，那些单词在她嘴里一天比一天轻快。",
    "One day a traveller stopped at her gate and listened. ",
    "有一天，一位旅人在她的门前停下脚步，静静地听着。",
    "\"You read beautifully,\" he said, \"where did you learn?\" ",
    "\"你读得真好，\"他说，\"你是在哪里学的？\"",
    "\"Here, with the birds,\" she answered with a smile. ",
    "\"就在这里，和小鸟们一起，\"她笑着回答。",
};

// An English reading text and a Chinese one, a paragraph a line, as
// learners' book files hold them.
const char* const kEnglishBook[] = {
    "Chapter Two",
    "",
    "The rain had stopped by the time Mei reached the library, and the "
    "street lamps were coming on one by one. She shook the water from her "
    "umbrella and went in.",
    "The reading room was almost empty. An old man was turning the pages of "
    "a newspaper, slowly, as if every word deserved his attention.",
    "Mei found her usual table by the window. She opened her notebook, "
    "wrote the date at the top of a clean page, and began to practise the "
    "new words from yesterday's lesson.",
    "\"Practice every day,\" her teacher always said, \"and one morning you "
    "will wake up and notice that the language has become your own.\"",
};
// Used once and not repeated, for the "-chinese" shot of the reader.
const char* const kChineseBook[] = {
    "第二章",
    "",
    "梅走到图书馆的时候，雨已经停了，街灯一盏接一盏地亮了起来。她抖掉伞上的雨水，走了进去。",
    "阅览室里几乎没有人。一位老人正慢慢地翻着报纸，好像每一个字都值得他细细品味。",
    "梅在窗边找到了她常坐的桌子。她打开笔记本，在一页空白纸的顶端写下日期，开始练习昨天课上学的新单词。",
    "\"每天练习，\"老师总是这样说，\"总有一天早上你醒来会发现，这门语言已经成了你自己的。\"",
};

// Ends every line, the last one too, with CR LF: {"a", ""} gives "a\r\n\r\n", so an empty entry in
// a table becomes a blank line of the book.
QString bookText(const char* const* lines, size_t n) {
    QString text;
    for (size_t i = 0; i < n; ++i) {
        text += QString::fromUtf8(lines[i]) + QStringLiteral("\r\n");
    }
    return text;
}

// Texts drawn below the least contrast, over every picture taken.
int lowContrast = 0;

// Starts from 21, the highest ratio a contrast check can give, so a widget with no texts prints
// 21.00. Every text below kLeastTextContrast is printed and added to lowContrast, which decides
// main's exit code; the lowest ratio found does not.
void checkContrast(QWidget* w, const QString& name) {
    const QList<worvel::TextContrast> texts = worvel::textContrasts(w);
    double lowest = 21;
    for (const worvel::TextContrast& t : texts) {
        lowest = qMin(lowest, t.ratio);
    }
    std::printf("  %lld texts, the least readable at %.2f:1\n", qsizetype(texts.size()), lowest);
    for (const worvel::TextContrast& t : texts) {
        if (t.ratio < worvel::kLeastTextContrast) {
            std::printf("LOW CONTRAST %s: %s \"%s\" %.2f:1\n", qPrintable(name),
                        qPrintable(t.control), qPrintable(t.text.left(30)), t.ratio);
            ++lowContrast;
        }
    }
}

// Runs pending events first, so layouts and paints queued by the last action are in the picture.
// The result says only whether the PNG was written; contrast is counted separately.
bool save(QWidget* w, const QString& folder, const QString& name) {
    QApplication::processEvents();
    const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
    const bool ok = w->grab().save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    checkContrast(w, name);
    return ok;
}

// The page with a pop-up window drawn into its picture, as the screen
// shows it.
bool saveWithPopup(QWidget* page, QWidget* popup, const QString& folder, const QString& name) {
    // A pop-up is a window of its own that page->grab() leaves out, so it is grabbed separately
    // and drawn at the difference of the two global positions. No contrast check is made on these
    // pictures.
    QApplication::processEvents();
    QImage shot = page->grab().toImage();
    QPainter p(&shot);
    p.drawPixmap(popup->mapToGlobal(QPoint()) - page->mapToGlobal(QPoint()), popup->grab());
    p.end();
    const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
    const bool saved = shot.save(path);
    std::printf("%s %s\n", saved ? "wrote" : "FAILED", qPrintable(path));
    return saved;
}

// A misspelled word's suggestions, and the history dropped down from the
// query box after a few lookups.
bool saveLookupStates(worvel::Panel* page, const QString& folder) {
    // All three controls are looked up by object name; if any is missing, no picture is taken and
    // the result is false.
    auto* query = page->findChild<QLineEdit*>(QStringLiteral("Text1"));
    auto* go = page->findChild<QAbstractButton*>(QStringLiteral("Command1"));
    auto* similar = page->findChild<QComboBox*>(QStringLiteral("Combo1"));
    if (!query || !go || !similar) {
        return false;
    }
    bool ok = true;
    // Each word is typed and looked up in turn; the last one is misspelled, so the suggestion box
    // opened next holds its suggestions.
    for (const char* word : {"Hello", "gave up", "carry out", "beutiful"}) {
        query->setText(QString::fromUtf8(word));
        go->click();
    }
    similar->showPopup();
    ok &=
        saveWithPopup(page, similar->view()->window(), folder, QStringLiteral("Form1-suggestions"));
    similar->hidePopup();
    // One more lookup, then a Down key in the focused query box, which is what opens the
    // HistoryList drop-down shot below.
    query->setText(QStringLiteral("carry out"));
    go->click();
    query->setFocus();
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(query, &down);
    if (auto* history = page->findChild<QTreeWidget*>(QStringLiteral("HistoryList"))) {
        ok &= saveWithPopup(page, history, folder, QStringLiteral("Form1-history"));
        history->hide();
    } else {
        // No history list counts as a failed picture.
        ok = false;
    }
    return ok;
}

// The English–Chinese page with a drop-down open (drawn into the page's
// picture, as the screen shows it) and after a search with many results.
bool saveWordPageStates(worvel::HubWindow& hub, const QString& folder) {
    bool ok = true;
    // The button Command1 shows Form1; if the panel did not load, neither the search nor the
    // drop-down shots are taken.
    hub.openPanel(QStringLiteral("Command1"));
    worvel::Panel* page = hub.panels().loaded(QStringLiteral("Form1"));
    if (!page) {
        return false;
    }
    auto* search = page->findChild<QLineEdit*>(QStringLiteral("Text2"));
    auto* go = page->findChild<QAbstractButton*>(QStringLiteral("Command2"));
    if (search && go) {
        // The query for the shot with many results is a single space.
        search->setText(QStringLiteral(" "));
        go->click();
        ok &= save(page, folder, QStringLiteral("Form1-search"));
    }
    if (auto* list = page->findChild<QComboBox*>(QStringLiteral("Combo3"))) {
        list->showPopup();
        // Lets the opened pop-up settle before its global position is read for the offset.
        QApplication::processEvents();
        QWidget* popup = list->view()->window();
        QImage shot = page->grab().toImage();
        QPainter p(&shot);
        p.drawPixmap(popup->mapToGlobal(QPoint()) - page->mapToGlobal(QPoint()), popup->grab());
        p.end();
        // The same drawing as saveWithPopup, under a fixed file name and with no contrast check.
        const QString path = QDir(folder).filePath(QStringLiteral("Form1-dropdown.png"));
        const bool saved = shot.save(path);
        std::printf("%s %s\n", saved ? "wrote" : "FAILED", qPrintable(path));
        ok &= saved;
        list->hidePopup();
    }
    ok &= saveLookupStates(page, folder);
    return ok;
}

// The reader with the pop-up of a word of its page, drawn into the
// panel's picture where the screen shows it.
bool savePopup(worvel::EbookPanel* reader, const QString& folder, const QString& name) {
    auto* pane = reader->findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
    // Block 4 is the fifth line of kEnglishBook, "Mei found her usual table…", the one that holds
    // "practise"; if the word is not in that block, no picture is taken.
    const QTextBlock block = pane->document()->findBlockByNumber(4);
    const int at = int(block.text().indexOf(QStringLiteral("practise")));
    if (at < 0) {
        return false;
    }
    QTextCursor c(block);
    c.setPosition(block.position() + at);
    // 8 is the length of "practise", so the selection covers exactly that word.
    c.setPosition(block.position() + at + 8, QTextCursor::KeepAnchor);
    pane->setTextCursor(c);
    // The look-up's pop-up appears only once events run; without a pop-up the result is false.
    reader->lookUpSelection();
    QApplication::processEvents();
    QWidget* popup = reader->wordPopup();
    if (!popup) {
        return false;
    }
    QImage shot = reader->grab().toImage();
    QPainter p(&shot);
    p.drawPixmap(popup->mapToGlobal(QPoint()) - reader->mapToGlobal(QPoint()), popup->grab());
    p.end();
    const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
    const bool saved = shot.save(path);
    std::printf("%s %s\n", saved ? "wrote" : "FAILED", qPrintable(path));
    // Closed so that the reader's later pictures do not show it.
    popup->close();
    return saved;
}

}  // namespace

// The word book with a few collected words, and a review with its answer
// shown.
bool saveWordBook(worvel::AppContext& ctx, worvel::Learner& learner, const QString& out) {
    // Every word is added and due at this same moment, so the review started below has all four to
    // ask.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const struct {
        const char* key;
        const char* phonetic;
        const char* explanation;
        const char* example;
        const char* source;
    } words[] = {
        {"practise", "英 /ˈpræktɪs/", "v. 实践，实行，练习", "She began to practise the new words.",
         "reading.txt，第 1 页"},
        {"hello", "英 /həˈləʊ/", "int. 喂，你好", "", "英汉查询"},
        {"library", "英 /ˈlaɪbrəri/", "n. 图书馆，藏书室", "", "英汉查询"},
        {"umbrella", "英 /ʌmˈbrelə/", "n. 伞，雨伞", "", "汉英查询"},
    };
    for (const auto& w : words) {
        worvel::WordRecord r;
        r.key = QString::fromUtf8(w.key);
        r.phonetic = QString::fromUtf8(w.phonetic);
        r.explanation = QString::fromUtf8(w.explanation);
        r.example = QString::fromUtf8(w.example);
        r.source = QString::fromUtf8(w.source);
        r.addedAt = now;
        r.card.due = now;
        learner.addWord(nullptr, r);
    }
    bool ok = true;
    {
        // The word book lives only in this block, so it is destroyed after its picture and before
        // the review window opens.
        worvel::WordBookPanel book(ctx);
        book.show();
        ok &= save(&book, out, QStringLiteral("wordbook"));
    }
    worvel::ReviewWindow review(ctx);
    review.show();
    // The review is started and then turned to its answer, which is the state the picture shows.
    review.start();
    review.showAnswer();
    ok &= save(&review, out, QStringLiteral("wordbook-review"));
    return ok;
}

// The exit code is 0 only when every picture was written and no text fell below the contrast
// floor.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    worvel::setUpApplication(app);
    // Without arguments the pictures go to "screenshots" under the working folder; if mkpath
    // fails, each save prints FAILED.
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    QDir().mkpath(out);

    // Scripted boxes: the texts they were asked to show are printed at the end, and queueFile
    // answers a browse's file choice.
    worvel::ScriptedDialogs dialogs;
    worvel::FixedSeedRandom random;
    worvel::SystemClock clock;
    worvel::AppContext ctx;
    ctx.dialogs = &dialogs;
    ctx.random = &random;
    ctx.clock = &clock;
    ctx.dataFolder = argc > 2 ? QString::fromLocal8Bit(argv[2]) : worvel::programFolder();
    // Made absolute, so plugins are found beside the data folder whatever the working folder is.
    ctx.pluginFolder = QDir(ctx.dataFolder).absolutePath();  // plugins/ lies beside the data
    // The history of the shots' lookups goes to a throw-away store.
    QTemporaryDir learnerFolder;
    // The store lies in the temporary folder, which is removed when main returns.
    worvel::Learner learner(dialogs, clock,
                            learnerFolder.filePath(QStringLiteral("learner.sqlite")));
    ctx.learner = &learner;

    bool ok = true;
    // The splash is given a callback that opens nothing; main builds the hub itself below.
    auto* splash = new worvel::SplashWindow(ctx, [] { return nullptr; });
    splash->show();
    // Seven rounds of both animations put the splash in the state of its first picture.
    for (int i = 0; i < 7; ++i) {
        splash->arrowTick();
        splash->colourTick();
    }
    ok &= save(splash, out, QStringLiteral("splash"));
    // All twelve arrows, taken before the twelfth tick's queued press opens
    // the hub.
    for (int i = 7; i < 12; ++i) {
        splash->arrowTick();
    }
    const QString arrowsPath = QDir(out).filePath(QStringLiteral("splash-12.png"));
    // Grabbed directly rather than through save(): save() runs pending events first, which would
    // deliver the twelfth tick's queued press.
    const bool arrowsSaved = splash->grab().save(arrowsPath);
    std::printf("%s %s\n", arrowsSaved ? "wrote" : "FAILED", qPrintable(arrowsPath));
    ok &= arrowsSaved;
    splash->close();

    // Made here because the splash's callback returns no hub.
    std::unique_ptr<worvel::HubWindow> hub(worvel::createHub(ctx));
    hub->show();
    // One tick so the hub's clock shows a time in the picture.
    hub->clockTick();
    ok &= save(hub.get(), out, QStringLiteral("hub"));

    // Each switch is opened by its button, and its panel is saved under the panel's name; a panel
    // that did not load is skipped, and the box it raised is printed at the end.
    for (const auto& sw : worvel::panelSwitchTable()) {
        hub->openPanel(sw.button);
        if (worvel::Panel* p = hub->panels().loaded(sw.shows)) {
            ok &= save(p, out, sw.shows);
        }
    }
    // The e-book reader with short books open, chosen with browse: a page
    // of English, a page of Chinese and a word explained where it stands.
    if (const auto* sw = worvel::switchForCaption(QStringLiteral("电子书库"))) {
        hub->openPanel(sw->button);
        // Null if the panel is not an EbookPanel; then every book below counts as a failure.
        auto* reader = qobject_cast<worvel::EbookPanel*>(hub->panels().loaded(sw->shows));
        QTemporaryDir books;
        // The program's own lookup over the shipped dictionary.
        worvel::DictionaryWordLookup dictionary(ctx.dataFile(QStringLiteral("tmai.bat")));
        dictionary.setPhonetic(
            [&ctx](const QString& key) { return worvel::describeWord(ctx, key).phonetic; });
        if (!ctx.wordLookup) {
            ctx.wordLookup = &dictionary;
        }
        struct Book {
            QString name, shot;
            QString text;
        };
        const Book shelf[] = {
            {QStringLiteral("小王子.txt"), QStringLiteral("-book"),
             bookText(kSampleBook, std::size(kSampleBook))},
            // Long enough for a second page.
            {QStringLiteral("library.txt"), QStringLiteral("-english"),
             bookText(kEnglishBook, std::size(kEnglishBook)).repeated(45)},
            {QStringLiteral("图书馆.txt"), QStringLiteral("-chinese"),
             bookText(kChineseBook, std::size(kChineseBook))},
        };
        for (const Book& b : shelf) {
            const QString path = books.filePath(b.name);
            QFile f(path);
            if (!reader || !f.open(QIODevice::WriteOnly)) {
                ok = false;
                continue;
            }
            // Written through encodeText, then queued as the answer to the file box that browse()
            // opens, so browse loads this book.
            f.write(worvel::encodeText(b.text));
            f.close();
            dialogs.queueFile(path);
            reader->browse();
            // The picture is named after the panel plus the book's suffix, as in
            // "<panel>-english".
            ok &= save(reader, out, sw->shows + b.shot);
            // The word pop-up is taken only over the English book, whose text savePopup searches
            // for "practise".
            if (b.shot == QStringLiteral("-english")) {
                ok &= savePopup(reader, out, sw->shows + QStringLiteral("-popup"));
            }
        }
        if (ctx.wordLookup == &dictionary) {
            ctx.wordLookup = nullptr;
        }
    }
    ok &= saveWordPageStates(*hub, out);
    ok &= saveWordBook(ctx, learner, out);
    // The farewell runs without timers: 60 rounds of all three ticks, then 400 more scroll ticks,
    // 460 scroll ticks in all, before the exit picture.
    hub->startExit();
    for (int i = 0; i < 60; ++i) {
        hub->progressTick();
        hub->messageTick();
        hub->scrollTick();
    }
    for (int i = 0; i < 400; ++i) {
        hub->scrollTick();
    }
    ok &= save(hub.get(), out, QStringLiteral("exit"));

    // The setup window, with an Installer from the data folder into dataHome() and empty further
    // options.
    worvel::SetupWindow setup(dialogs, worvel::Installer(ctx.dataFolder, worvel::dataHome()), {});
    setup.show();
    ok &= save(&setup, out, QStringLiteral("setup"));
    // A box the run met (a panel that could not open) says why a picture is missing.
    for (const QString& text : dialogs.texts()) {
        std::printf("box: %s\n", qPrintable(text));
    }
    if (lowContrast > 0) {
        std::printf("%d texts read below %.1f:1 against their fill\n", lowContrast,
                    worvel::kLeastTextContrast);
    }
    // Read as (ok && lowContrast == 0) ? 0 : 1.
    return ok && lowContrast == 0 ? 0 : 1;
}
