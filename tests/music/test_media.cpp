// The Qt Multimedia back end on a tone the test writes itself, on a machine
// that may have no sound card; the contract it shares with the tests' fake;
// and the music plugin as the hub loads it.
#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>
#include <functional>
#include <memory>

#include "fakemediaplayer.h"
#include "panel.h"
#include "panelplugin.h"
#include "pluginloader.h"
#include "qtmediaplayer.h"
#include "testcontext.h"
#include "testsupport.h"

using namespace worvel;

namespace {

// Spins the event loop until the player reports the wanted state or the time runs out, and returns
// false on a timeout. The real back end reports its states late, while the fake has already
// changed state when its call returns.
bool waitForState(MediaPlayer& p, int state, int ms) {
    return QTest::qWaitFor([&] { return p.playState() == state; }, ms);
}

// A player under the contract, and how to bring its file to the end (the
// real one gets there by itself).
struct Subject {
    // The player under test, owned here. Both kinds are reached only through the MediaPlayer
    // interface.
    std::unique_ptr<MediaPlayer> player;
    // For the fake this calls finish(), since a fake file never ends by itself. For the real back
    // end it does nothing, because the tone plays out on its own.
    std::function<void()> playToEnd;
    // True for QtMediaPlayer. It decides whether settle() waits at all.
    bool real;
};

// Any backend string other than "fake" gives the real back end. The fake checks files so that a
// missing path behaves as it does on the real one. Its length is that of the short tone, so a seek
// to 60 s is past the end on both.
Subject makeSubject(const QString& backend) {
    if (backend == QLatin1String("fake")) {
        auto* fake = new mt::FakeMediaPlayer;
        fake->checkFiles = true;
        fake->length = 0.6;  // the short tone's
        return {std::unique_ptr<MediaPlayer>(fake), [fake] { fake->finish(); }, false};
    }
    return {std::make_unique<QtMediaPlayer>(), [] {}, true};
}

}  // namespace

// dir_ lives as long as the test object, so the tones written once in initTestCase stay on disk
// for every test.
class TestMedia : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    QString tone_;
    QString short_;

private slots:
    // The 1.5 s tone is long enough to pause and seek to 0.2 s in. The 0.6 s one lets the contract
    // rows end a file quickly.
    void initTestCase() {
        tone_ = dir_.filePath("tone.wav");
        QVERIFY(mt::writeTone(tone_, 1.5));
        short_ = dir_.filePath("short.wav");
        QVERIFY(mt::writeTone(short_, 0.6));
    }

    // What the music player relies on, held by the fake its window's tests
    // use and by the real back end alike.
    void contract_data() {
        // Every scenario runs once per back end: 8 scenarios times 2 back ends gives 16 rows,
        // named for example "stop is no end of a file (real)".
        QTest::addColumn<QString>("backend");
        QTest::addColumn<QString>("scenario");
        const char* scenarios[] = {
            "an empty URL announces nothing",
            "a new file is announced",
            "a missing file reports stopped and ended",
            "the end of a file is reported once",
            "a seek past the end ends the file once",
            "stop is no end of a file",
            "an empty URL after a file announces nothing",
            "the same file again plays and ends again",
        };
        for (const char* backend : {"fake", "real"}) {
            for (const char* scenario : scenarios) {
                QTest::addRow("%s (%s)", scenario, backend)
                    << QString::fromLatin1(backend) << QString::fromLatin1(scenario);
            }
        }
    }
    void contract() {
        QFETCH(QString, backend);
        QFETCH(QString, scenario);
        // The spies are attached before the first call, so a state change announced inside setUrl
        // is counted too.
        Subject s = makeSubject(backend);
        MediaPlayer& p = *s.player;
        QSignalSpy changes(&p, &MediaPlayer::playStateChanged);
        QSignalSpy ends(&p, &MediaPlayer::ended);
        // Long enough for a late report of the real back end to arrive.
        auto settle = [&] { QTest::qWait(s.real ? 500 : 0); };
        auto startTone = [&] {
            p.setUrl(short_);
            return waitForState(p, MediaPlayer::kPlaying, 5000);
        };
        // The scenario text is matched word for word against the names in contract_data. A row
        // whose text matches no branch ends in the QFAIL at the bottom.
        auto is = [&](const char* name) { return scenario == QLatin1String(name); };

        if (is("an empty URL announces nothing")) {
            p.setUrl(QString());
            settle();
            QVERIFY(changes.isEmpty());
            QVERIFY(ends.isEmpty());
            QVERIFY(p.playState() != MediaPlayer::kPlaying);
        } else if (is("a new file is announced")) {
            QVERIFY(startTone());
            QVERIFY(!changes.isEmpty());
            QVERIFY(ends.isEmpty());
        } else if (is("a missing file reports stopped and ended")) {
            // The fake emits stopped and then ended inside setUrl, while the real one does so
            // later. The settle and the second count show that the end is reported once and not
            // twice.
            p.setUrl(dir_.filePath("missing.mp3"));
            QVERIFY(waitForState(p, MediaPlayer::kStopped, 5000));
            QVERIFY(changes.contains(QVariantList{int(MediaPlayer::kStopped)}));
            QTRY_COMPARE(ends.size(), 1);
            settle();
            QCOMPARE(ends.size(), 1);
        } else if (is("the end of a file is reported once")) {
            QVERIFY(startTone());
            // The timeout of 10 s leaves room for the real 0.6 s tone to finish by itself.
            s.playToEnd();
            QTRY_COMPARE_WITH_TIMEOUT(ends.size(), 1, 10000);
            QCOMPARE(p.playState(), MediaPlayer::kStopped);
            settle();
            QCOMPARE(ends.size(), 1);
        } else if (is("a seek past the end ends the file once")) {
            QVERIFY(startTone());
            // On the fake, 60 s is past its 0.6 s length, so setPosition calls finish() and still
            // returns true.
            QVERIFY(p.setPosition(60));
            QTRY_COMPARE_WITH_TIMEOUT(ends.size(), 1, 5000);
            QVERIFY(waitForState(p, MediaPlayer::kStopped, 5000));
            settle();
            QCOMPARE(ends.size(), 1);
        } else if (is("stop is no end of a file")) {
            QVERIFY(startTone());
            // The fake's stop() only changes the state and never calls reportEnd, so no ended
            // signal may appear.
            p.stop();
            QVERIFY(waitForState(p, MediaPlayer::kStopped, 5000));
            settle();
            QVERIFY(ends.isEmpty());
        } else if (is("an empty URL after a file announces nothing")) {
            QVERIFY(startTone());
            settle();
            // Cleared only after settling, so that late reports about the tone starting are not
            // taken for reports about the empty URL.
            changes.clear();
            p.setUrl(QString());
            settle();
            QVERIFY(changes.isEmpty());
            QVERIFY(ends.isEmpty());
            QVERIFY(p.playState() != MediaPlayer::kPlaying);
        } else if (is("the same file again plays and ends again")) {
            // Setting the same file again must clear the once-only end guard; otherwise the second
            // end would go unreported and ends would stay at 1.
            QVERIFY(startTone());
            s.playToEnd();
            QTRY_COMPARE_WITH_TIMEOUT(ends.size(), 1, 10000);
            QVERIFY(startTone());
            s.playToEnd();
            QTRY_COMPARE_WITH_TIMEOUT(ends.size(), 2, 10000);
        } else {
            QFAIL(qPrintable(scenario));
        }
    }

    // A real-back-end-only test. It also checks the starting volume of 50, which the player's
    // volume slider shows as its first value.
    void playsPausesSeeksAndEnds() {
        QtMediaPlayer player;
        QVERIFY(player.isAvailable());
        QCOMPARE(player.volume(), 50);
        QSignalSpy changes(&player, &MediaPlayer::playStateChanged);
        player.setUrl(tone_);
        QCOMPARE(player.url(), tone_);
        QVERIFY(waitForState(player, MediaPlayer::kPlaying, 5000));
        // A position past 0.1 s shows that time advances even on a machine with no sound card.
        QVERIFY(QTest::qWaitFor([&] { return player.position() > 0.1; }, 5000));
        QVERIFY(!player.positionString().isEmpty());

        player.pause();
        QVERIFY(waitForState(player, MediaPlayer::kPaused, 5000));
        const double paused = player.position();
        QTest::qWait(300);
        // While paused, the position may drift by no more than 0.05 s over 300 ms.
        QVERIFY(qAbs(player.position() - paused) < 0.05);

        QVERIFY(player.setPosition(0.2));
        QVERIFY(QTest::qWaitFor([&] { return qAbs(player.position() - 0.2) < 0.1; }, 3000));
        player.play();
        // Plays to its end with no sound card.
        QVERIFY(waitForState(player, MediaPlayer::kStopped, 10000));
        // At least the playing, paused and stopped changes must have been announced.
        QVERIFY(changes.size() >= 3);
        QCOMPARE(player.positionString(), QString());

        // The same file again starts over.
        player.setUrl(tone_);
        QVERIFY(waitForState(player, MediaPlayer::kPlaying, 5000));
        player.stop();
        QVERIFY(waitForState(player, MediaPlayer::kStopped, 5000));
    }

    void seekPastTheEndEndsTheFile() {
        QtMediaPlayer player;
        player.setUrl(tone_);
        QVERIFY(waitForState(player, MediaPlayer::kPlaying, 5000));
        QVERIFY(QTest::qWaitFor([&] { return player.position() > 0; }, 5000));
        QVERIFY(player.setPosition(60));
        QVERIFY(waitForState(player, MediaPlayer::kStopped, 5000));
        // A negative seek is refused.
        QVERIFY(!player.setPosition(-1));
    }

    // The "missing" row writes no file at all; the "not audio" row writes 4096 bytes that no
    // decoder accepts.
    void unplayableFilesReportStopped_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addRow("missing") << QByteArray();
        QTest::addRow("not audio") << QByteArray(4096, 'z');
    }
    void unplayableFilesReportStopped() {
        QFETCH(QByteArray, bytes);
        const QString path = dir_.filePath("bad.mp3");
        // Removing first means each row sees only the bytes it writes.
        QFile::remove(path);
        if (!bytes.isEmpty()) {
            QVERIFY(mt::writeFile(path, bytes));
        }
        QtMediaPlayer player;
        player.setUrl(path);
        QVERIFY(waitForState(player, MediaPlayer::kStopped, 10000));
        // A good file plays after a bad one.
        player.setUrl(tone_);
        QVERIFY(waitForState(player, MediaPlayer::kPlaying, 5000));
    }

    // The plugin is loaded the way the hub loads it. A playlist holding only the tone, with a draw
    // of 0.9, makes that entry play at load (as in the player's load rows with one entry), so
    // Label11 shows the now-playing line.
    void pluginGivesThePlayer() {
        QString error;
        auto* plugin = qobject_cast<PanelPlugin*>(
            loadPluginFrom(WORVEL_PLUGIN_FOLDER, "worvel_music", &error));
        QVERIFY2(plugin, qPrintable(error));
        TestContext t(dir_.path());
        mt::ListRandom random;
        t.ctx.random = &random;
        QVERIFY(mt::writeFile(dir_.filePath("jilu.bat"), mt::playlistBytes({tone_})));
        random.values = {0.9};
        Panel* panel = plugin->createPanel(QStringLiteral("Form7"), t.ctx, &error);
        QVERIFY2(panel, qPrintable(error));
        QCOMPARE(panel->objectName(), QStringLiteral("Form7"));
        auto* line = panel->findChild<QLabel*>(QStringLiteral("Label11"));
        QVERIFY(QTest::qWaitFor(
            [&] { return line->text().startsWith(QStringLiteral("正在播放：tone.wav")); }, 5000));
        panel->close();
        // The plugin creates a panel only for the name Form7, so a request for another form is
        // refused.
        QVERIFY(!plugin->createPanel(QStringLiteral("Form1"), t.ctx, &error));
    }
};

// QTEST_MAIN makes this test its own executable with its own main.
QTEST_MAIN(TestMedia)
#include "test_media.moc"
