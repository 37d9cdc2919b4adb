// Pronunciation on eSpeak NG: the WAV files hold sound, the IPA is stable,
// playback reaches the end with no sound card, quick presses end in one
// playback, and the voice is kept in worvel.ini (never through anything but
// a regular file).
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include "espeakpronouncer.h"
#include "qtmediaplayer.h"

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace worvel;

namespace {

// The largest sample of a 16-bit mono WAV file; -1 when it is not one.
int loudest(const QString& path, qsizetype* samples) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const QByteArray bytes = f.readAll();
    if (bytes.size() < 44 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") {
        return -1;
    }
    *samples = (bytes.size() - 44) / 2;
    int top = 0;
    for (qsizetype i = 44; i + 1 < bytes.size(); i += 2) {
        top = qMax(top, qAbs(int(qFromLittleEndian<qint16>(bytes.constData() + i))));
    }
    return top;
}

}  // namespace

class TestSpeech : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

    std::unique_ptr<EspeakPronouncer> make() {
        return std::make_unique<EspeakPronouncer>(dir_.filePath("worvel.ini"),
                                                  dir_.filePath("cache"), new QtMediaPlayer);
    }

private slots:
    void initTestCase() {
        QString error;
        QVERIFY2(startEspeak(&error), qPrintable(error));
    }

    void wavHoldsSound_data() {
        QTest::addColumn<QString>("voice");
        QTest::addColumn<QString>("text");
        QTest::addRow("good, American") << Pronouncer::kAmerican << "good";
        QTest::addRow("good, British") << Pronouncer::kBritish << "good";
        QTest::addRow("a phrase") << Pronouncer::kAmerican << "look after";
        QTest::addRow("a word starting with -") << Pronouncer::kAmerican << "-ness";
        QTest::addRow("naïve") << Pronouncer::kBritish << "naïve";
    }
    void wavHoldsSound() {
        QFETCH(QString, voice);
        QFETCH(QString, text);
        const QString path = dir_.filePath("w.wav");
        QVERIFY(synthesizeWav(voice, text, path));
        qsizetype samples = 0;
        QVERIFY(loudest(path, &samples) > 1000);
        QVERIFY(samples > 2000);
    }

    void nothingToSpeak_data() {
        QTest::addColumn<QString>("text");
        QTest::addRow("empty") << "";
        QTest::addRow("only symbols") << "?!-- ...";
    }
    void nothingToSpeak() {
        QFETCH(QString, text);
        auto p = make();
        QString error;
        QVERIFY(!p->speak(text, &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(p->ipa(text), QString());
    }

    void ipa_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("part");  // a piece the IPA must hold
        QTest::addRow("good") << "good"
                              << "ɡ";
        QTest::addRow("water") << "water"
                               << "w";
        QTest::addRow("pronunciation") << "pronunciation"
                                       << "ˈeɪʃən";
        QTest::addRow("a phrase") << "look after"
                                  << " ";
        QTest::addRow("-ness") << "-ness"
                               << "n";
        QTest::addRow("naïve") << "naïve"
                               << "n";
    }
    void ipa() {
        QFETCH(QString, text);
        QFETCH(QString, part);
        const QString first = ipaOf(Pronouncer::kAmerican, text);
        QVERIFY2(first.size() > 2 && first.startsWith(u'/') && first.endsWith(u'/'),
                 qPrintable(first));
        QVERIFY2(first.contains(part), qPrintable(first));
        QCOMPARE(ipaOf(Pronouncer::kAmerican, text), first);
    }

    void voicesDiffer() {
        QVERIFY(ipaOf(Pronouncer::kAmerican, QStringLiteral("water")) !=
                ipaOf(Pronouncer::kBritish, QStringLiteral("water")));
    }

    void speaksToTheEndAndReusesTheFile() {
        auto p = make();
        QString error;
        QSignalSpy changes(&p->player(), &MediaPlayer::playStateChanged);
        QVERIFY2(p->speak(QStringLiteral("water"), &error), qPrintable(error));
        const QString wav = p->player().url();
        QVERIFY(QFile::exists(wav));
        // Without a sound device a short word may end at once: look for the
        // playing report among the changes, then for the end.
        QVERIFY(QTest::qWaitFor(
            [&] { return changes.contains(QVariantList{int(MediaPlayer::kStopped)}); }, 10000));
        QVERIFY(changes.contains(QVariantList{int(MediaPlayer::kPlaying)}));
        const QDateTime made = QFileInfo(wav).lastModified();
        QVERIFY(p->speak(QStringLiteral("water"), &error));
        QCOMPARE(p->player().url(), wav);
        QCOMPARE(QFileInfo(wav).lastModified(), made);
    }

    void quickPressesEndInOnePlayback() {
        auto p = make();
        QString error;
        const QStringList words = {"one", "two", "three", "four", "five"};
        for (int i = 0; i < 10; ++i) {
            QVERIFY(p->speak(words[i % words.size()], &error));
        }
        QVERIFY(p->player().url().contains(p->voice()));
        QCOMPARE(p->player().url(), p->wavFor(QStringLiteral("five")));
        QVERIFY(QTest::qWaitFor([&] { return p->player().playState() == MediaPlayer::kStopped; },
                                10000));
        // Nothing else starts afterwards.
        QTest::qWait(300);
        QCOMPARE(p->player().playState(), MediaPlayer::kStopped);
    }

    void voiceIsKept() {
        {
            auto p = make();
            QCOMPARE(p->voice(), Pronouncer::kAmerican);
            p->setVoice(Pronouncer::kBritish);
        }
        QSettings ini(dir_.filePath("worvel.ini"), QSettings::IniFormat);
        QCOMPARE(ini.value("speech/voice").toString(), QStringLiteral("en-gb"));
        auto p = make();
        QCOMPARE(p->voice(), Pronouncer::kBritish);
        ini.setValue("speech/voice", "klingon");
        ini.sync();
        QCOMPARE(make()->voice(), Pronouncer::kAmerican);
    }

    // worvel.ini replaced by a FIFO or a folder: the settings answer at once
    // with the default voice (a FIFO opened for reading would wait for a
    // writer for good), a chosen voice holds for the session, and nothing
    // is written through or over it.
    void settingsThatAreNoFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::addRow("a FIFO") << "fifo";
        QTest::addRow("a folder") << "folder";
    }

    void settingsThatAreNoFile() {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString ini = dir.filePath("worvel.ini");
        if (kind == "fifo") {
#ifdef Q_OS_UNIX
            QCOMPARE(::mkfifo(QFile::encodeName(ini).constData(), 0600), 0);
#else
            QSKIP("no FIFOs here");
#endif
        } else {
            QVERIFY(QDir(dir.path()).mkdir("worvel.ini"));
        }
        EspeakPronouncer p(ini, dir.filePath("cache"), new QtMediaPlayer);
        QCOMPARE(p.voice(), Pronouncer::kAmerican);
        QSignalSpy changed(&p, &Pronouncer::voiceChanged);
        p.setVoice(Pronouncer::kBritish);
        QCOMPARE(p.voice(), Pronouncer::kBritish);
        QCOMPARE(changed.count(), 1);
        QVERIFY(QFileInfo::exists(ini) && !QFileInfo(ini).isFile());
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
                 QStringList{"worvel.ini"});
    }
};

QTEST_MAIN(TestSpeech)
#include "test_speech.moc"
