// The 发音 button and the phonetic line of the word pages, on a fake
// Pronouncer.
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "chineseenglishpanel.h"
#include "dialogs.h"
#include "englishchinesepanel.h"
#include "pronouncebutton.h"
#include "pronouncer.h"
#include "testcontext.h"
#include "textcodec.h"

using namespace worvel;

namespace {

// Whether a shared library whose file name contains `name` is mapped into
// this process.
bool mapped(const QByteArray& name) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(name);
}

// A program folder of its own, with no speech loaded: the words of the
// shared one and the voice given in worvel.ini.
struct Unloaded : TestContext {
    QTemporaryDir dir;
    explicit Unloaded(const QString& source, const QString& voice, const QString& plugins) {
        for (const char* name : {"tmai.bat", "wordinfo.txt"}) {
            QFile::copy(QDir(source).filePath(name), dir.filePath(name));
        }
        QFile ini(dir.filePath("worvel.ini"));
        if (ini.open(QIODevice::WriteOnly)) {
            ini.write("[speech]\nvoice=" + voice.toLatin1() + "\n");
        }
        ctx.dataFolder = dir.path();
        ctx.pluginFolder = plugins;
    }
};

class FakePronouncer final : public Pronouncer {
public:
    QStringList spoken;
    QString current = kAmerican;
    bool speak(const QString& text, QString* error) override {
        if (text == QStringLiteral("xyz")) {
            *error = QStringLiteral("cannot");
            return false;
        }
        spoken << text;
        return true;
    }
    QString ipa(const QString& text) override {
        ++asked;
        return u'/' + current + u'-' + text + u'/';
    }
    int asked = 0;
    QString voice() const override { return current; }
    void setVoice(const QString& v) override { current = v; }
};

}  // namespace

class TestPronounce : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    TestContext t_{QString(), QDateTime(QDate(2024, 1, 1), QTime(12, 0))};
    FakePronouncer speech_;

private slots:
    void initTestCase() {
        // The real speech plugin keeps its WAV files in the cache folder.
        QStandardPaths::setTestModeEnabled(true);
        QFile f(dir_.filePath("tmai.bat"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(encodeText(QStringLiteral("good\r\n好的\r\nwater\r\n水\r\nxyz\r\n某物\r\n")));
        f.close();
        // Word information for one of the words only.
        QFile info(dir_.filePath("wordinfo.txt"));
        QVERIFY(info.open(QIODevice::WriteOnly));
        info.write("#worvel-wordinfo 1\ngood\tɡʊd\t\tzk gk\t4\t1\n");
        info.close();
        t_.ctx.dataFolder = dir_.path();
        t_.ctx.pronouncer = &speech_;
    }

    void englishPageSpeaksTheWordLookedUp() {
        EnglishChinesePanel page(t_.ctx);
        auto* speak = page.findChild<PronounceButton*>(QStringLiteral("CommandSpeak"));
        auto* ipa = page.findChild<QLabel*>(QStringLiteral("Label24"));
        QVERIFY(speak && ipa);
        t_.dialogs.clear();
        speak->click();  // nothing looked up yet
        QCOMPARE(t_.dialogs.shown().size(), 1);
        QVERIFY(speech_.spoken.isEmpty());

        page.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("good"));
        page.lookUp();
        QCOMPARE(ipa->text(), QStringLiteral("美 /en-us-good/  英 /ɡʊd/"));
        auto* marks = page.findChild<QLabel*>(QStringLiteral("Label25"));
        QVERIFY(marks);
        QCOMPARE(marks->text(), QStringLiteral("中考 高考  柯林斯★★★★☆  牛津3000"));
        QVERIFY(marks->geometry().left() > ipa->geometry().right());
        QVERIFY(marks->geometry().right() < speak->geometry().left());
        speak->click();
        page.show();
        QApplication::setActiveWindow(&page);
        QVERIFY(QTest::qWaitForWindowActive(&page));
        QTest::keyClick(&page, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(speech_.spoken, (QStringList{"good", "good"}));

        // A word that cannot be spoken: one box, nothing spoken.
        page.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("xyz"));
        page.lookUp();
        t_.dialogs.clear();
        speak->click();
        QCOMPARE(t_.dialogs.shown().size(), 1);
        QCOMPARE(speech_.spoken.size(), 2);
        // The button stays clear of the explanation.
        QVERIFY(speak->geometry().left() >= page.findChild<QLabel*>("Label2")->geometry().right());
    }

    // Choosing a voice in the button's menu changes the line at once; the
    // dictionary's British line needs no speech engine.
    void phoneticLineFollowsTheVoice() {
        speech_.current = Pronouncer::kAmerican;
        EnglishChinesePanel page(t_.ctx);
        auto* speak = page.findChild<PronounceButton*>(QStringLiteral("CommandSpeak"));
        auto* ipa = page.findChild<QLabel*>(QStringLiteral("Label24"));
        auto* text1 = page.findChild<QLineEdit*>(QStringLiteral("Text1"));
        text1->setText(QStringLiteral("good"));
        page.lookUp();
        QCOMPARE(ipa->text(), QStringLiteral("美 /en-us-good/  英 /ɡʊd/"));
        auto choose = [&](int item) {
            QTest::mouseClick(speak, Qt::RightButton);
            auto* menu = page.findChild<QMenu*>(QStringLiteral("voiceMenu"));
            QVERIFY(menu);
            menu->actions().at(item)->trigger();
            menu->close();
            delete menu;
        };
        choose(1);  // 英式发音
        QCOMPARE(speech_.current, Pronouncer::kBritish);
        speech_.asked = 0;
        QCOMPARE(ipa->text(), QStringLiteral("英 /ɡʊd/"));
        text1->setText(QStringLiteral("good"));
        page.lookUp();
        QCOMPARE(ipa->text(), QStringLiteral("英 /ɡʊd/"));
        QCOMPARE(speech_.asked, 0);
        // A word the dictionary has no transcription for: the engine's.
        text1->setText(QStringLiteral("water"));
        page.lookUp();
        QCOMPARE(ipa->text(), QStringLiteral("英 /en-gb-water/"));
        QCOMPARE(page.findChild<QLabel*>(QStringLiteral("Label25"))->text(), QString());
        choose(0);  // 美式发音
        QCOMPARE(ipa->text(), QStringLiteral("美 /en-us-water/"));
        // Nothing found: no line.
        text1->setText(QStringLiteral("nothing"));
        t_.dialogs.clear();
        page.lookUp();
        QCOMPARE(ipa->text(), QString());
        speech_.current = Pronouncer::kAmerican;
    }

    // 发音 reads English only: a Chinese query gets the hint, not speech.
    void chineseIsNotSpoken() {
        speech_.spoken.clear();
        EnglishChinesePanel page(t_.ctx);
        page.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("你好"));
        t_.dialogs.clear();
        page.lookUp();  // not in the dictionary: one box
        t_.dialogs.clear();
        page.findChild<PronounceButton*>(QStringLiteral("CommandSpeak"))->click();
        QCOMPARE(t_.dialogs.texts(), QStringList{noEnglishHint(QStringLiteral("你好"))});
        QVERIFY(speech_.spoken.isEmpty());
    }

    // Before any 发音 press a lookup shows the dictionary's (British) line
    // alone, whatever the voice, and loads no speech: no Pronouncer, no
    // engine or media library in the process. Choosing a voice loads none
    // either; the choice is kept for when speech loads.
    void lookupLoadsNoSpeech_data() {
        QTest::addColumn<QString>("voice");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("line");
        QTest::addRow("American voice: the dictionary's British line, labelled 英")
            << Pronouncer::kAmerican << "good" << "英 /ɡʊd/";
        QTest::addRow("British voice: the same") << Pronouncer::kBritish << "good" << "英 /ɡʊd/";
        QTest::addRow("no transcription in the dictionary: no line, no engine asked")
            << Pronouncer::kAmerican << "water" << "";
    }
    void lookupLoadsNoSpeech() {
        QFETCH(QString, voice);
        QFETCH(QString, word);
        QFETCH(QString, line);
        Unloaded u(dir_.path(), voice, QStringLiteral(WORVEL_DIST_FOLDER));
        EnglishChinesePanel page(u.ctx);
        u.dialogs.clear();  // the phrase and sentence files this folder lacks
        page.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(word);
        page.lookUp();
        QCOMPARE(u.dialogs.texts(), QStringList());
        QCOMPARE(page.findChild<QLabel*>(QStringLiteral("Label24"))->text(), line);

        auto* speak = page.findChild<PronounceButton*>(QStringLiteral("CommandSpeak"));
        QTest::mouseClick(speak, Qt::RightButton);
        auto* menu = page.findChild<QMenu*>(QStringLiteral("voiceMenu"));
        QVERIFY(menu);
        QCOMPARE(menu->actions().at(voice == Pronouncer::kBritish ? 1 : 0)->isChecked(), true);
        menu->actions().at(voice == Pronouncer::kBritish ? 0 : 1)->trigger();
        delete menu;
        const QString other =
            voice == Pronouncer::kBritish ? Pronouncer::kAmerican : Pronouncer::kBritish;
        QCOMPARE(storedVoice(u.dir.filePath("worvel.ini")), other);
        QCOMPARE(currentVoice(u.ctx), other);

        QVERIFY(!u.ctx.pronouncer);
        QVERIFY(!pronouncerLoading());
        QVERIFY(!mapped("libespeak-ng"));
        QVERIFY(!mapped("libQt6Multimedia"));
    }

    // Speech that cannot load: the button says it is getting ready, then
    // gives the reason once and is itself again.
    void firstPressWithoutSpeechPlugin() {
        QTemporaryDir noPlugins;
        Unloaded u(dir_.path(), Pronouncer::kAmerican, noPlugins.path());
        EnglishChinesePanel page(u.ctx);
        u.dialogs.clear();  // the phrase and sentence files this folder lacks
        page.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("good"));
        page.lookUp();
        auto* speak = page.findChild<PronounceButton*>(QStringLiteral("CommandSpeak"));
        speak->click();
        QCOMPARE(speak->text(), QStringLiteral("准备中…"));
        QVERIFY(!speak->isEnabled());
        QTRY_VERIFY(speak->isEnabled());
        QCOMPARE(speak->text(), QStringLiteral("发音"));
        QCOMPARE(u.dialogs.shown().size(), 1);
        QVERIFY2(u.dialogs.texts().at(0).startsWith(QStringLiteral("发音功能无法启动\n找不到插件文件")),
                 qPrintable(u.dialogs.texts().at(0)));
        QVERIFY(!u.ctx.pronouncer);
    }

    // The first press loads speech with the window free meanwhile (the press
    // returns before the engine is there), then speaks, and the engine's
    // American transcription joins the line. Loads the real plugin: after
    // the tests that find nothing loaded.
    void firstPressLoadsSpeechThenSpeaks() {
        Unloaded u(dir_.path(), Pronouncer::kAmerican, QStringLiteral(WORVEL_DIST_FOLDER));
        EnglishChinesePanel page(u.ctx);
        u.dialogs.clear();  // the phrase and sentence files this folder lacks
        page.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("good"));
        page.lookUp();
        auto* line = page.findChild<QLabel*>(QStringLiteral("Label24"));
        QCOMPARE(line->text(), QStringLiteral("英 /ɡʊd/"));
        auto* speak = page.findChild<PronounceButton*>(QStringLiteral("CommandSpeak"));
        speak->click();
        QCOMPARE(speak->text(), QStringLiteral("准备中…"));
        QVERIFY(!speak->isEnabled());
        QVERIFY(pronouncerLoading());
        QVERIFY(!u.ctx.pronouncer);
        // A second press and Ctrl+P while loading are not taken.
        speak->pronounce();
        QTRY_VERIFY_WITH_TIMEOUT(speak->isEnabled(), 30000);
        QCOMPARE(speak->text(), QStringLiteral("发音"));
        QCOMPARE(u.dialogs.texts(), QStringList());
        QVERIFY(u.ctx.pronouncer);
        QVERIFY(!pronouncerLoading());
        QVERIFY(line->text().startsWith(QStringLiteral("美 /")));
        QVERIFY(line->text().endsWith(QStringLiteral("/  英 /ɡʊd/")));
        // Loaded: a press speaks at once.
        speak->click();
        QVERIFY(speak->isEnabled());
        QCOMPARE(u.dialogs.texts(), QStringList());
    }

    void chineseEnglishPageSpeaksTheSelectedKey() {
        speech_.spoken.clear();
        ChineseEnglishPanel page(t_.ctx);
        page.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("水"));
        page.search();
        auto* results = page.findChild<QComboBox*>(QStringLiteral("Combo1"));
        QVERIFY2(QTest::qWaitFor([&] { return results->count() > 0; }, 5000),
                 qPrintable(t_.dialogs.texts().join(u'|')));
        page.findChild<PronounceButton*>(QStringLiteral("CommandSpeak"))->click();
        QCOMPARE(speech_.spoken, QStringList{"water"});
    }
};

QTEST_MAIN(TestPronounce)
#include "test_pronounce.moc"
