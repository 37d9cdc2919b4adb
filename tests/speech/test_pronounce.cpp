// The 发音 button and the IPA line of the word pages, on a fake Pronouncer.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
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
    QString ipa(const QString& text) override { return u'/' + text + u'/'; }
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
        QCOMPARE(ipa->text(), QStringLiteral("/good/"));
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
