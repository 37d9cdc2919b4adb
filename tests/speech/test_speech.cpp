// Pronunciation on eSpeak NG: the WAV files hold sound, the IPA is stable,
// playback reaches the end with no sound card, quick presses end in one
// playback, and the voice is kept in worvel.ini (never through anything but
// a regular file).
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <QMediaPlayer>

#include "espeakpronouncer.h"
#include "ipastyle.h"
#include "qtmediaplayer.h"
#include "wavheader.h"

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

    // The engine's own output, as learners' dictionaries write it: stress
    // at the start of the syllable, over the longest legal onset.
    void dictionaryStyle_data() {
        QTest::addColumn<QString>("voice");
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("dictionary");
        const QString us = Pronouncer::kAmerican, gb = Pronouncer::kBritish;
        QTest::addRow("hello: over one consonant") << us << "həlˈoʊ" << "həˈloʊ";
        QTest::addRow("information: secondary stress at the start stays")
            << us << "ˌɪnfɚmˈeɪʃən" << "ˌɪnfɚˈmeɪʃən";
        QTest::addRow("example: gz is no onset, z is") << us << "ɛɡzˈæmpəl" << "eɡˈzæmpəl";
        QTest::addRow("important: mp is no onset, p is") << us << "ɪmpˈoːɹtənt" << "ɪmˈpɔːrtənt";
        QTest::addRow("computer: pj is an onset") << us << "kəmpjˈuːɾɚ" << "kəmˈpjuːtɚ";
        QTest::addRow("extraordinary: str of kstr") << us << "ɛkstɹˈɔːɹdɪnˌɛɹi"
                                                  << "ekˈstrɔːrdɪˌneri";
        QTest::addRow("university: both marks move") << us << "jˌuːnɪvˈɜːsᵻɾi" << "ˌjuːnɪˈvɜːsɪti";
        QTest::addRow("pronunciation: secondary over n") << us << "pɹənˌʌnsɪˈeɪʃən"
                                                       << "prəˌnʌnsɪˈeɪʃən";
        QTest::addRow("enough: over n") << us << "ɪnˈʌf" << "ɪˈnʌf";
        QTest::addRow("achieve: tʃ is one consonant") << us << "ɐtʃˈiːv" << "əˈtʃiːv";
        QTest::addRow("understand: st") << us << "ʌndɚstˈænd" << "ʌndɚˈstænd";
        QTest::addRow("athlete: θl is no onset") << us << "æθlˈiːt" << "æθˈliːt";
        QTest::addRow("singer: ŋ begins no syllable") << us << "sˈɪŋɚ" << "ˈsɪŋɚ";
        QTest::addRow("student: stj at the word's start") << gb << "stjˈuːdənt" << "ˈstjuːdənt";
        QTest::addRow("already at the start") << us << "ˈiːðɚ" << "ˈiːðɚ";
        QTest::addRow("one word of one syllable: no mark") << us << "ɡˈʊd" << "ɡʊd";
        QTest::addRow("a phrase keeps its marks") << us << "θˈæŋk juː" << "ˈθæŋk juː";
        QTest::addRow("British a of cat is æ, aɪ stays") << gb << "lˈaŋɡwɪdʒ pˈaɪ"
                                                      << "ˈlæŋɡwɪdʒ ˈpaɪ";
        QTest::addRow("American keeps its a before ɪ") << us << "tˈaɪm" << "taɪm";
        QTest::addRow("banana: ɐ is ə") << gb << "bɐnˈɑːnə" << "bəˈnɑːnə";
        QTest::addRow("button: syllabic n and glottal t") << us << "bˈʌʔn̩" << "ˈbʌtn";
        QTest::addRow("receive: ᵻ is ɪ") << us << "ɹᵻsˈiːv" << "rɪˈsiːv";
    }
    void dictionaryStyle() {
        QFETCH(QString, voice);
        QFETCH(QString, engine);
        QFETCH(QString, dictionary);
        QCOMPARE(dictionaryStyleIpa(engine, voice), dictionary);
    }

    void ipaAsDictionariesWriteIt() {
        QCOMPARE(ipaOf(Pronouncer::kAmerican, QStringLiteral("hello")), QStringLiteral("/həˈloʊ/"));
        QCOMPARE(ipaOf(Pronouncer::kBritish, QStringLiteral("hello")), QStringLiteral("/həˈləʊ/"));
        auto p = make();
        QCOMPARE(p->ipaIn(Pronouncer::kBritish, QStringLiteral("hello")),
                 QStringLiteral("/həˈləʊ/"));
    }

    // Chinese is not read out ("Chinese letter"): a text without Latin
    // letters gets the hint, a mixed one is spoken without its Chinese.
    void englishOnly() {
        auto p = make();
        QString error;
        QVERIFY(!p->speak(QStringLiteral("你好"), &error));
        QCOMPARE(error, noEnglishHint(QStringLiteral("你好")));
        QCOMPARE(p->player().url(), QString());
        QCOMPARE(p->ipa(QStringLiteral("你好")), QString());
        QVERIFY(p->speak(QStringLiteral("你好 hello"), &error));
        QCOMPARE(p->player().url(), p->wavFor(QStringLiteral("hello")));
        QCOMPARE(p->ipa(QStringLiteral("hello 你好")), ipaOf(p->voice(), QStringLiteral("hello")));
    }

    // A cached sound file that was cut or damaged is made again by the next
    // press, and that press plays the whole word: also when the damaged
    // file is the one the player has open.
    void cacheDamage_data() {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<bool>("loaded");
        QTest::addRow("empty") << "0" << false;
        QTest::addRow("30 bytes") << "30" << false;
        QTest::addRow("the header alone, 44 bytes") << "44" << false;
        QTest::addRow("45 bytes") << "45" << false;
        QTest::addRow("half the file") << "half" << false;
        QTest::addRow("a bad header, same length") << "header" << false;
        QTest::addRow("half the file, the one the player has open") << "half" << true;
        QTest::addRow("a bad header, the one the player has open") << "header" << true;
    }
    void cacheDamage() {
        QFETCH(QString, damage);
        QFETCH(bool, loaded);
        QTemporaryDir dir;
        EspeakPronouncer p(dir.filePath("worvel.ini"), dir.filePath("cache"), new QtMediaPlayer);
        auto* player = static_cast<QtMediaPlayer*>(&p.player());
        QSignalSpy ended(player, &MediaPlayer::ended);
        QString error;
        const QString word = QStringLiteral("hello");
        QVERIFY2(p.speak(word, &error), qPrintable(error));
        const QString wav = player->url();
        QVERIFY(ended.wait(10000));
        QFile f(wav);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray whole = f.readAll();
        f.close();
        const std::optional<WavFormat> format = wholeWavFormat(whole, whole.size());
        QVERIFY(format);
        const double lengthMs = 1000.0 * format->dataBytes / (format->sampleRate * 2);
        if (!loaded) {
            QVERIFY(p.speak(QStringLiteral("water"), &error));
            QVERIFY(ended.wait(10000));
        }

        QByteArray bad = whole;
        if (damage == "half") {
            bad.truncate(whole.size() / 2);
        } else if (damage == "header") {
            qToLittleEndian<quint16>(2, bad.data() + 22);  // two channels: rates disagree
        } else {
            bad.truncate(damage.toInt());
        }
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bad);
        f.close();

        // The stream itself: how long it is and how far it plays. The
        // position is only sampled, and a starved test process may see no
        // sample before the end: a sink that keeps time then shows the whole
        // word as the time from the press to a clean end.
        qint64 furthest = 0;
        connect(player->backend(), &QMediaPlayer::positionChanged, this,
                [&](qint64 ms) { furthest = qMax(furthest, ms); });
        ended.clear();
        QElapsedTimer sincePress;
        sincePress.start();
        QVERIFY(p.speak(word, &error));
        QVERIFY(ended.wait(10000));
        const qint64 heardMs = sincePress.elapsed();
        disconnect(player->backend(), &QMediaPlayer::positionChanged, this, nullptr);
        QVERIFY2(player->backend()->error() == QMediaPlayer::NoError,
                 qPrintable(player->backend()->errorString()));
        QCOMPARE(player->backend()->mediaStatus(), QMediaPlayer::EndOfMedia);
        // Made again, whole (the engine's length varies by a few samples).
        const std::optional<WavFormat> again = wholeWavFile(wav);
        QVERIFY(again);
        QVERIFY(qAbs(again->dataBytes - format->dataBytes) < format->dataBytes / 20);
        QVERIFY2(player->backend()->duration() >= 0.9 * lengthMs,
                 qPrintable(QStringLiteral("%1 of %2 ms").arg(player->backend()->duration()).arg(lengthMs)));
        QVERIFY2(furthest >= 0.9 * lengthMs || (furthest == 0 && heardMs >= 0.9 * lengthMs),
                 qPrintable(QStringLiteral("played to %1 of %2 ms, ended %3 ms after the press")
                                .arg(furthest)
                                .arg(lengthMs)
                                .arg(heardMs)));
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
