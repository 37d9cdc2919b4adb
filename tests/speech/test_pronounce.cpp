// The 发音 button and the phonetic line of the word pages, on a fake
// Pronouncer.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

#include "appcontext.h"
#include "chineseenglishpanel.h"
#include "clock.h"
#include "dialogs.h"
#include "englishchinesepanel.h"
#include "pronouncebutton.h"
#include "pronouncer.h"
#include "randomsource.h"
#include "textcodec.h"

using namespace worvel;

namespace {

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
    ScriptedDialogs dialogs_;
    FixedSeedRandom random_;
    FixedClock clock_{QDateTime(QDate(2024, 1, 1), QTime(12, 0))};
    FakePronouncer speech_;
    AppContext ctx_;

private slots:
    void initTestCase() {
        QFile f(dir_.filePath("tmai.bat"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(encodeText(QStringLiteral("good\r\n好的\r\nwater\r\n水\r\nxyz\r\n某物\r\n")));
        f.close();
        // Word information for one of the words only.
        QFile info(dir_.filePath("wordinfo.txt"));
        QVERIFY(info.open(QIODevice::WriteOnly));
        info.write("#worvel-wordinfo 1\ngood\tɡʊd\t\tzk gk\t4\t1\n");
        info.close();
        ctx_.dialogs = &dialogs_;
        ctx_.random = &random_;
        ctx_.clock = &clock_;
        ctx_.dataFolder = dir_.path();
        ctx_.pronouncer = &speech_;
    }

    void englishPageSpeaksTheWordLookedUp() {
        EnglishChinesePanel page(ctx_);
        auto* speak = page.findChild<PronounceButton*>(QStringLiteral("CommandSpeak"));
        auto* ipa = page.findChild<QLabel*>(QStringLiteral("Label24"));
        QVERIFY(speak && ipa);
        dialogs_.clear();
        speak->click();  // nothing looked up yet
        QCOMPARE(dialogs_.shown().size(), 1);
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
        dialogs_.clear();
        speak->click();
        QCOMPARE(dialogs_.shown().size(), 1);
        QCOMPARE(speech_.spoken.size(), 2);
        // The button stays clear of the explanation.
        QVERIFY(speak->geometry().left() >= page.findChild<QLabel*>("Label2")->geometry().right());
    }

    // Choosing a voice in the button's menu changes the line at once; the
    // dictionary's British line needs no speech engine.
    void phoneticLineFollowsTheVoice() {
        speech_.current = Pronouncer::kAmerican;
        EnglishChinesePanel page(ctx_);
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
        dialogs_.clear();
        page.lookUp();
        QCOMPARE(ipa->text(), QString());
        speech_.current = Pronouncer::kAmerican;
    }

    // 发音 reads English only: a Chinese query gets the hint, not speech.
    void chineseIsNotSpoken() {
        speech_.spoken.clear();
        EnglishChinesePanel page(ctx_);
        page.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("你好"));
        dialogs_.clear();
        page.lookUp();  // not in the dictionary: one box
        dialogs_.clear();
        page.findChild<PronounceButton*>(QStringLiteral("CommandSpeak"))->click();
        QCOMPARE(dialogs_.texts(), QStringList{noEnglishHint(QStringLiteral("你好"))});
        QVERIFY(speech_.spoken.isEmpty());
    }

    void chineseEnglishPageSpeaksTheSelectedKey() {
        speech_.spoken.clear();
        ChineseEnglishPanel page(ctx_);
        page.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("水"));
        page.search();
        auto* results = page.findChild<QComboBox*>(QStringLiteral("Combo1"));
        QVERIFY2(QTest::qWaitFor([&] { return results->count() > 0; }, 5000),
                 qPrintable(dialogs_.texts().join(u'|')));
        page.findChild<PronounceButton*>(QStringLiteral("CommandSpeak"))->click();
        QCOMPARE(speech_.spoken, QStringList{"water"});
    }
};

QTEST_MAIN(TestPronounce)
#include "test_pronounce.moc"
