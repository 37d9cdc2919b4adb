// Renders the splash, the hub and every panel to PNG files, without a
// display: worvel-screenshots OUTPUT_FOLDER [DATA_FOLDER]
// (run with QT_QPA_PLATFORM=offscreen).
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

#include "appcontext.h"
#include "clock.h"
#include "contrastcheck.h"
#include "dialogs.h"
#include "ebookpanel.h"
#include "hubwindow.h"
#include "panel.h"
#include "panelset.h"
#include "programfolder.h"
#include "randomsource.h"
#include "setupwindow.h"
#include "splashwindow.h"
#include "startup.h"
#include "textcodec.h"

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

// Texts drawn below the least contrast, over every picture taken.
int lowContrast = 0;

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

bool save(QWidget* w, const QString& folder, const QString& name) {
    QApplication::processEvents();
    const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
    const bool ok = w->grab().save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    checkContrast(w, name);
    return ok;
}

// The English–Chinese page with a drop-down open (drawn into the page's
// picture, as the screen shows it) and after a search with many results.
bool saveWordPageStates(worvel::HubWindow& hub, const QString& folder) {
    bool ok = true;
    hub.openPanel(QStringLiteral("Command1"));
    worvel::Panel* page = hub.panels().loaded(QStringLiteral("Form1"));
    if (!page) {
        return false;
    }
    auto* search = page->findChild<QLineEdit*>(QStringLiteral("Text2"));
    auto* go = page->findChild<QAbstractButton*>(QStringLiteral("Command2"));
    if (search && go) {
        search->setText(QStringLiteral(" "));
        go->click();
        ok &= save(page, folder, QStringLiteral("Form1-search"));
    }
    if (auto* list = page->findChild<QComboBox*>(QStringLiteral("Combo3"))) {
        list->showPopup();
        QApplication::processEvents();
        QWidget* popup = list->view()->window();
        QImage shot = page->grab().toImage();
        QPainter p(&shot);
        p.drawPixmap(popup->mapToGlobal(QPoint()) - page->mapToGlobal(QPoint()), popup->grab());
        p.end();
        const QString path = QDir(folder).filePath(QStringLiteral("Form1-dropdown.png"));
        const bool saved = shot.save(path);
        std::printf("%s %s\n", saved ? "wrote" : "FAILED", qPrintable(path));
        ok &= saved;
        list->hidePopup();
    }
    return ok;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    worvel::setUpApplication(app);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    QDir().mkpath(out);

    worvel::ScriptedDialogs dialogs;
    worvel::FixedSeedRandom random;
    worvel::SystemClock clock;
    worvel::AppContext ctx;
    ctx.dialogs = &dialogs;
    ctx.random = &random;
    ctx.clock = &clock;
    ctx.dataFolder = argc > 2 ? QString::fromLocal8Bit(argv[2]) : worvel::programFolder();
    ctx.pluginFolder = QDir(ctx.dataFolder).absolutePath();  // plugins/ lies beside the data

    bool ok = true;
    auto* splash = new worvel::SplashWindow(ctx, [] { return nullptr; });
    splash->show();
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
    const bool arrowsSaved = splash->grab().save(arrowsPath);
    std::printf("%s %s\n", arrowsSaved ? "wrote" : "FAILED", qPrintable(arrowsPath));
    ok &= arrowsSaved;
    splash->close();

    std::unique_ptr<worvel::HubWindow> hub(worvel::createHub(ctx));
    hub->show();
    hub->clockTick();
    ok &= save(hub.get(), out, QStringLiteral("hub"));

    for (const auto& sw : worvel::panelSwitchTable()) {
        hub->openPanel(sw.button);
        if (worvel::Panel* p = hub->panels().loaded(sw.shows)) {
            ok &= save(p, out, sw.shows);
        }
    }
    // The e-book reader with a short book open, chosen with browse.
    if (const auto* sw = worvel::switchForCaption(QStringLiteral("电子书库"))) {
        hub->openPanel(sw->button);
        auto* reader = qobject_cast<worvel::EbookPanel*>(hub->panels().loaded(sw->shows));
        QTemporaryDir books;
        const QString book = books.filePath(QStringLiteral("小王子.txt"));
        QFile f(book);
        if (reader && f.open(QIODevice::WriteOnly)) {
            QString text;
            for (const char* line : kSampleBook) {
                text += QString::fromUtf8(line) + QStringLiteral("\r\n");
            }
            f.write(worvel::encodeText(text));
            f.close();
            dialogs.queueFile(book);
            reader->browse();
            ok &= save(reader, out, sw->shows + QStringLiteral("-book"));
        }
    }
    ok &= saveWordPageStates(*hub, out);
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
    return ok && lowContrast == 0 ? 0 : 1;
}
