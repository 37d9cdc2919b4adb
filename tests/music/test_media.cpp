// The Qt Multimedia back end on a tone the test writes itself, on a machine
// that may have no sound card; and the music plugin as the hub loads it.
#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

#include "appcontext.h"
#include "dialogs.h"
#include "panel.h"
#include "panelplugin.h"
#include "pluginloader.h"
#include "qtmediaplayer.h"
#include "testsupport.h"

using namespace worvel;

namespace {

bool waitForState(MediaPlayer& p, int state, int ms) {
    return QTest::qWaitFor([&] { return p.playState() == state; }, ms);
}

}  // namespace

class TestMedia : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    QString tone_;

private slots:
    void initTestCase() {
        tone_ = dir_.filePath("tone.wav");
        QVERIFY(mt::writeTone(tone_, 1.5));
    }

    void playsPausesSeeksAndEnds() {
        QtMediaPlayer player;
        QVERIFY(player.isAvailable());
        QCOMPARE(player.volume(), 50);
        QSignalSpy changes(&player, &MediaPlayer::playStateChanged);
        player.setUrl(tone_);
        QCOMPARE(player.url(), tone_);
        QVERIFY(waitForState(player, MediaPlayer::kPlaying, 5000));
        QVERIFY(QTest::qWaitFor([&] { return player.position() > 0.1; }, 5000));
        QVERIFY(!player.positionString().isEmpty());

        player.pause();
        QVERIFY(waitForState(player, MediaPlayer::kPaused, 5000));
        const double paused = player.position();
        QTest::qWait(300);
        QVERIFY(qAbs(player.position() - paused) < 0.05);

        QVERIFY(player.setPosition(0.2));
        QVERIFY(QTest::qWaitFor([&] { return qAbs(player.position() - 0.2) < 0.1; }, 3000));
        player.play();
        // Plays to its end with no sound card.
        QVERIFY(waitForState(player, MediaPlayer::kStopped, 10000));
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
        QVERIFY(!player.setPosition(-1));
    }

    void unplayableFilesReportStopped_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addRow("missing") << QByteArray();
        QTest::addRow("not audio") << QByteArray(4096, 'z');
    }
    void unplayableFilesReportStopped() {
        QFETCH(QByteArray, bytes);
        const QString path = dir_.filePath("bad.mp3");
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

    void pluginGivesThePlayer() {
        QString error;
        auto* plugin = qobject_cast<PanelPlugin*>(
            loadPluginFrom(WORVEL_PLUGIN_FOLDER, "worvel_music", &error));
        QVERIFY2(plugin, qPrintable(error));
        ScriptedDialogs dialogs;
        mt::ListRandom random;
        AppContext ctx;
        ctx.dialogs = &dialogs;
        ctx.random = &random;
        ctx.dataFolder = dir_.path();
        QVERIFY(mt::writeFile(dir_.filePath("jilu.bat"), mt::playlistBytes({tone_})));
        random.values = {0.9};
        Panel* panel = plugin->createPanel(QStringLiteral("Form7"), ctx, &error);
        QVERIFY2(panel, qPrintable(error));
        QCOMPARE(panel->objectName(), QStringLiteral("Form7"));
        auto* line = panel->findChild<QLabel*>(QStringLiteral("Label11"));
        QVERIFY(QTest::qWaitFor(
            [&] { return line->text().startsWith(QStringLiteral("正在播放：tone.wav")); }, 5000));
        panel->close();
        QVERIFY(!plugin->createPanel(QStringLiteral("Form1"), ctx, &error));
    }
};

QTEST_MAIN(TestMedia)
#include "test_media.moc"
